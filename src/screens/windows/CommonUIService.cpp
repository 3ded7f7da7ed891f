#include "screens/windows/CommonUIService.h"

namespace screens::windows {

CommonUIService::CommonUIService(core::input::IRaycastService& raycastService,
                                 core::widgets::BlockClickLayout& blockClickLayout,
                                 core::widgets::PopupRootLayout& popupRootLayout,
                                 CommonUIServiceContainer& serviceContainer)
    : _raycastService(raycastService), _blockClickLayout(blockClickLayout), _popupRootLayout(popupRootLayout) {
    serviceContainer.SetItem(engine::Ref<CommonUIService>(this));
}

void CommonUIService::Initialize() { _raycastService.AddOnRaycastHitListener(*this, &CommonUIService::OnRaycastHit); }

void CommonUIService::OnRaycastHit(engine::SceneObject&) {
    // No tappable world object opens a window yet.
}

void CommonUIService::OnOpenWindow(core::windows::CommonWindow&, const std::shared_ptr<core::windows::WindowContext>&,
                                   int) {
    _blockClickLayout.Enable();
    OnOpenWindowEvent.Raise();
}

bool CommonUIService::OnCloseWindow(core::windows::CommonWindow& window, int layer) {
    const bool listed = BaseCommonUIService::OnCloseWindow(window, layer);
    // A window re-opened from the stack is still shown, so the world behind it stays blocked.
    if (StackEmpty(layer)) {
        _blockClickLayout.Disable();
    }
    OnCloseWindowEvent.Raise();
    return listed;
}

}  // namespace screens::windows
