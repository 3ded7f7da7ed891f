#pragma once

#include <functional>

#include "core/layouts/ILayoutBuilderService.h"
#include "core/layouts/Layout.h"
#include "core/widgets/ButtonLayout.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/ui/PointerEvents.h"

namespace screens::lootbox {

class LootboxUiService;

/// The chest window: a surface that hears a tap anywhere, the place where rounds appear, and the Skip and Accept
/// buttons (Skip shown, Accept hidden until the summary).
class LootboxLayout : public core::layouts::Layout, public engine::ui::IPointerHandler {
public:
    void OnPointerDown(const engine::ui::PointerData&) override { OnTabLayout.Raise(); }

    void AddSkipListener(const engine::Owner& owner, std::function<void()> action);
    void AddAcceptListener(const engine::Owner& owner, std::function<void()> action);
    void RemoveAllButtonListener();
    /// Hides Skip and shows Accept.
    void SetAcceptButton();
    core::layouts::ILayout& CreateRound(core::layouts::ILayoutBuilderService& builder,
                                        const engine::SceneTemplate& source);
    void Destroy() override;

    /// The service of this opening, which hands itself over when it is built.
    LootboxUiService* Service() const { return _service; }
    void SetService(LootboxUiService* service) { _service = service; }

    core::widgets::ButtonLayout* SkipButton() const { return _buttonSkip.Get(); }
    core::widgets::ButtonLayout* AcceptButton() const { return _buttonAccept.Get(); }

    void Describe(engine::Fields& f) override;
    void OnDestroy() override;

    engine::Event<> OnTabLayout;
    /// Raised when the layout begins to go.
    engine::Event<> OnStartDestroy;

private:
    engine::Ref<core::layouts::Layout> _contentContainer;
    engine::Ref<core::widgets::ButtonLayout> _buttonSkip;
    engine::Ref<core::widgets::ButtonLayout> _buttonAccept;
    bool _destroying = false;
    LootboxUiService* _service = nullptr;
};

}  // namespace screens::lootbox
