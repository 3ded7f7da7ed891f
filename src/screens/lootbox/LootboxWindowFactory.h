#pragma once

#include <memory>

#include "core/layouts/ILayoutBuilderService.h"
#include "core/widgets/RootLayouts.h"
#include "core/windows/CommonWindow.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Tweens.h"
#include "engine/scene/Ref.h"
#include "game/lootboxes/LootboxService.h"
#include "screens/lootbox/LootboxLayout.h"
#include "screens/lootbox/LootboxUiService.h"
#include "screens/windows/CommonUIServiceContainer.h"

namespace screens::lootbox {

/// The chest window: a fresh layout of style "Default" under the chest root at each chest, destroyed when it
/// closes or is hidden. It opens when the chest service asks for it. A chest is paid when its window first opens,
/// so a window that the stack brings back (after another window, or under a second chest) has nothing left to show
/// and closes itself at the end of the frame.
class LootboxWindowFactory : public core::windows::CommonWindow, public ILootboxCloser {
public:
    static constexpr const char* Style = "Default";
    static constexpr int Layer = 0;

    ENGINE_INJECT(LootboxWindowFactory(core::widgets::LootboxRootLayout& lootboxRootLayout,
                                       core::layouts::ILayoutBuilderService& layoutBuilderService,
                                       game::lootboxes::LootboxService& lootboxService,
                                       windows::CommonUIServiceContainer& commonUIServiceContainer,
                                       engine::Tweens& tweens));

    void OpenShop(std::shared_ptr<core::windows::WindowContext> context) override;
    void Close() override;
    void Hide() override;
    void CloseLootbox() override { Close(); }

    /// Null while closed.
    LootboxLayout* Layout() const { return _layout.Get(); }

private:
    void OpenForChest();
    void DestroyLayout();

    core::widgets::LootboxRootLayout& _lootboxRootLayout;
    core::layouts::ILayoutBuilderService& _layoutBuilderService;
    windows::CommonUIServiceContainer& _commonUIServiceContainer;
    engine::Tweens& _tweens;
    engine::Ref<LootboxLayout> _layout;
    bool _chestRequested = false;
};

}  // namespace screens::lootbox
