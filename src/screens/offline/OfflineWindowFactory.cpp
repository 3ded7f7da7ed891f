/*
 * Builds the offline-income layout on opening and destroys it on closing or hiding, so none is
 * kept between openings. The offline service's event leads to the window service, which is handed
 * this factory to open, and OpenShop then builds the layout. Close and Hide share CloseLayout but
 * raise different events, and only Close bursts coins.
 */
#include "screens/offline/OfflineWindowFactory.h"

#include "core/widgets/ButtonVariants.h"
#include "engine/scene/SceneObject.h"
#include "screens/windows/CommonUIService.h"

namespace screens::offline {

OfflineWindowFactory::OfflineWindowFactory(core::widgets::CommonRootLayout& commonRootLayout,
                                           core::layouts::ILayoutBuilderService& layoutBuilderService,
                                           game::effects::IVFXService& vfxService,
                                           game::offline::OfflineDiContainer& offline,
                                           windows::CommonUIServiceContainer& windowService)
    : _commonRootLayout(commonRootLayout),
      _layoutBuilderService(layoutBuilderService),
      _vfxService(vfxService),
      _windowService(windowService) {
    offline.GetOfflineService().OnShowOfflineWindow.Subscribe(*this, [this] { OpenFromService(); });
}

void OfflineWindowFactory::OpenFromService() {
    // Without a window service in the container, the request is dropped.
    if (windows::CommonUIService* service = _windowService.GetItem().Get()) {
        service->OpenWindow(*this, std::make_shared<core::windows::WindowContext>(), 0);
    }
}

void OfflineWindowFactory::OpenShop(std::shared_ptr<core::windows::WindowContext> /*context*/) {
    // An earlier layout goes first, so opening twice in a row leaves one layout, not two.
    CloseLayout();
    _layout = &_layoutBuilderService.BuildLayoutOfType<OfflineLayout>(_commonRootLayout, Style);
    SetOpen(true);
    OnOpen.Raise();
}

void OfflineWindowFactory::Close() {
    _vfxService.BoomCoin(game::offline::OfflineService::SoftResource);
    CloseLayout();
    OnClose.Raise();
}

void OfflineWindowFactory::Hide() {
    CloseLayout();
    OnHidden.Raise();
}

void OfflineWindowFactory::CloseLayout() {
    if (OfflineLayout* layout = _layout.Get()) {
        auto closeButtons = layout->Object().GetComponentsInChildren<core::widgets::CloseButtonLayout>(true);
        if (!closeButtons.empty()) {
            closeButtons.front()->RemoveAllListeners();
        }
        layout->Destroy();
    }
    // Runs even when there was no layout, so every call ends with a null reference and the window
    // marked closed.
    _layout = nullptr;
    SetOpen(false);
}

}  // namespace screens::offline
