#pragma once

#include <vector>

#include "core/camera/CameraService.h"
#include "core/input/IRaycastService.h"
#include "core/widgets/RootLayouts.h"
#include "core/windows/BaseCommonUIService.h"
#include "engine/container/Container.h"
#include "screens/windows/CommonUIServiceContainer.h"
#include "screens/windows/GameWindows.h"

namespace screens::windows {

/// The game's window service: every window on layer 0, a click blocker over the world while a window is shown,
/// and events that the main interface follows to hide itself under windows. The windows that the game lists
/// register in `Initialize`, in their order; a tapped world object opens the window listed for its trigger, and the
/// building panel brings the camera to its building.
class CommonUIService : public core::windows::BaseCommonUIService, public engine::IInitializable {
public:
    static constexpr float BuildingZoom = 0.5F;
    static constexpr float OverviewZoom = 1.0F;

    ENGINE_INJECT(CommonUIService(core::input::IRaycastService& raycastService,
                                  core::widgets::BlockClickLayout& blockClickLayout,
                                  core::widgets::PopupRootLayout& popupRootLayout,
                                  CommonUIServiceContainer& serviceContainer, engine::Container& container,
                                  const GameWindows* gameWindows, core::camera::CameraService* cameraService));

    engine::Event<> OnOpenWindowEvent;
    engine::Event<> OnCloseWindowEvent;
    engine::Event<core::windows::ShopTrigger&> OnBuildingWindowOpened;
    engine::Event<> OnBuildingWindowClosed;

    void Initialize() override;
    void CloseAllWindowsOnLayer(int layer) { CloseWindowsInLayer(layer); }
    /// Whether a window is shown, or waits under one that is, on the windows' layer.
    bool AnyWindowOpen() const { return !StackEmpty(0); }
    core::widgets::PopupRootLayout& PopupRootLayout() const { return _popupRootLayout; }

    /// Whether `button` has a window to open; known from construction on, before the windows register.
    bool HasWindowFor(MainButton button) const {
        return _gameWindows != nullptr && _gameWindows->ForButton(button) != nullptr;
    }
    /// Opens the window of `button` with a context without trigger; nothing when it has none.
    void OpenWindowFor(MainButton button);
    /// Opens the window listed for a trigger that `tapped` carries, as a tap on it would; false when none is listed.
    bool OpenWindowOnTap(engine::SceneObject& tapped);

protected:
    bool OnCloseWindow(core::windows::CommonWindow& window, int layer) override;
    void OnOpenWindow(core::windows::CommonWindow& window, const std::shared_ptr<core::windows::WindowContext>& context,
                      int layer) override;
    void OnRaycastHit(engine::SceneObject& hit) override;

private:
    struct Registered {
        const GameWindows::Entry* entry;
        core::windows::CommonWindow* window;
    };

    void Register(const GameWindows::Entry& entry);
    core::windows::CommonWindow* WindowFor(MainButton button) const;
    void OpenBuildingPanel(core::windows::CommonWindow& window);
    void CloseBuildingPanel();

    core::input::IRaycastService& _raycastService;
    core::widgets::BlockClickLayout& _blockClickLayout;
    core::widgets::PopupRootLayout& _popupRootLayout;
    engine::Container& _container;
    const GameWindows* _gameWindows;
    core::camera::CameraService* _cameraService;
    std::vector<Registered> _registered;
};

}  // namespace screens::windows
