#pragma once

#include <functional>
#include <string>

#include "core/layouts/Layout.h"
#include "core/widgets/ButtonLayout.h"
#include "core/widgets/ButtonVariants.h"
#include "core/windows/ShopTrigger.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefField.h"
#include "engine/ui/Text.h"

namespace screens::vineyard {

/// A card that its own close button puts away. The fields window closes through its frame instead, so its tabs
/// carry none; content may.
class FieldLayout : public core::layouts::Layout {
public:
    void Describe(engine::Fields& f) override { f("_closeButton", _closeButton); }
    void Start() override;

private:
    engine::Ref<core::widgets::CloseButtonLayout> _closeButton;
};

/// A titled row with a buy button. The workers tab uses its own rows; this one stays for content that names it.
/// Its buy button keeps its own state: `SetInteractable` changes nothing.
class WorkerElement : public engine::Component, public core::windows::IInteractive {
public:
    void SetTitle(std::string title);
    void AddOnClickListener(const engine::Owner& owner, std::function<void()> listener);
    void SetInteractable(bool) override {}

    void Describe(engine::Fields& f) override {
        f("_buttonBuy", _buttonBuy);
        f("_title", _title);
    }

private:
    engine::Ref<core::widgets::ButtonLayout> _buttonBuy;
    engine::Ref<engine::ui::Text> _title;
};

}  // namespace screens::vineyard
