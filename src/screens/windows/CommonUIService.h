#pragma once

#include "core/input/IRaycastService.h"
#include "core/widgets/RootLayouts.h"
#include "core/windows/BaseCommonUIService.h"
#include "engine/container/Container.h"
#include "screens/windows/CommonUIServiceContainer.h"

namespace screens::windows {

/// The game's window service: every window on layer 0, a click blocker over the world while a window is shown,
/// and events that the main interface follows to hide itself under windows. Windows register in `Initialize` as
/// their features bring them. A world object that is tapped may open the window that belongs to it.
class CommonUIService : public core::windows::BaseCommonUIService, public engine::IInitializable {
public:
    ENGINE_INJECT(CommonUIService(core::input::IRaycastService& raycastService,
                                  core::widgets::BlockClickLayout& blockClickLayout,
                                  core::widgets::PopupRootLayout& popupRootLayout,
                                  CommonUIServiceContainer& serviceContainer));

    engine::Event<> OnOpenWindowEvent;
    engine::Event<> OnCloseWindowEvent;

    void Initialize() override;
    void CloseAllWindowsOnLayer(int layer) { CloseWindowsInLayer(layer); }
    core::widgets::PopupRootLayout& PopupRootLayout() const { return _popupRootLayout; }

protected:
    bool OnCloseWindow(core::windows::CommonWindow& window, int layer) override;
    void OnOpenWindow(core::windows::CommonWindow& window, const std::shared_ptr<core::windows::WindowContext>& context,
                      int layer) override;
    void OnRaycastHit(engine::SceneObject& hit) override;

private:
    core::input::IRaycastService& _raycastService;
    core::widgets::BlockClickLayout& _blockClickLayout;
    core::widgets::PopupRootLayout& _popupRootLayout;
};

}  // namespace screens::windows
