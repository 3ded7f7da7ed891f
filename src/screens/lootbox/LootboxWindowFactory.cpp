/*
 * Opens the chest window on the chest service's request and keeps at most one layout. A flag
 * raised around the open call tells a new chest from a window that is merely shown again; only the
 * former builds a layout. Closing and hiding both destroy the layout but raise different events.
 */
#include "screens/lootbox/LootboxWindowFactory.h"

#include "screens/windows/CommonUIService.h"

namespace screens::lootbox {

LootboxWindowFactory::LootboxWindowFactory(core::widgets::LootboxRootLayout& lootboxRootLayout,
                                           core::layouts::ILayoutBuilderService& layoutBuilderService,
                                           game::lootboxes::LootboxService& lootboxService,
                                           windows::CommonUIServiceContainer& commonUIServiceContainer,
                                           engine::Tweens& tweens)
    : _lootboxRootLayout(lootboxRootLayout),
      _layoutBuilderService(layoutBuilderService),
      _commonUIServiceContainer(commonUIServiceContainer),
      _tweens(tweens) {
    lootboxService.OnOpenWindow.Subscribe(*this, &LootboxWindowFactory::OpenForChest);
}

void LootboxWindowFactory::OpenForChest() {
    windows::CommonUIService* service = _commonUIServiceContainer.GetItem().Get();
    if (!service) {
        return;
    }
    // True only while OpenWindow runs, so OpenShop has to be reached inside that call to build a
    // layout.
    _chestRequested = true;
    service->OpenWindow<LootboxWindowFactory>(std::make_shared<core::windows::WindowContext>(), Layer);
    _chestRequested = false;
}

void LootboxWindowFactory::OpenShop(std::shared_ptr<core::windows::WindowContext>) {
    DestroyLayout();
    SetOpen(true);
    if (!_chestRequested) {
        OnOpen.Raise();
        // Deferred so that this opening finishes first. The state is checked again then, because
        // the window may have closed or received a chest's layout meanwhile.
        _tweens.DelayedCall(*this, 0, [this] {
            if (IsOpen() && !_layout) {
                Close();
            }
        });
        return;
    }
    _layout = &_layoutBuilderService.BuildLayoutOfType<LootboxLayout>(_lootboxRootLayout, Style);
    if (LootboxUiService* service = _layout->Service()) {
        service->SetCloser(this);
    }
    OnOpen.Raise();
}

void LootboxWindowFactory::DestroyLayout() {
    if (LootboxLayout* layout = _layout.Get()) {
        layout->Destroy();
    }
    _layout = nullptr;
}

void LootboxWindowFactory::Close() {
    // A repeated close raises no second OnClose.
    if (!IsOpen()) {
        return;
    }
    DestroyLayout();
    SetOpen(false);
    OnClose.Raise();
}

// Unlike Close, this has no open check and raises OnHidden in place of OnClose.
void LootboxWindowFactory::Hide() {
    DestroyLayout();
    SetOpen(false);
    OnHidden.Raise();
}

}  // namespace screens::lootbox
