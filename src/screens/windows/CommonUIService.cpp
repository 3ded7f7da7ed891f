/*
 * Connects the listed windows to what opens them: main interface buttons and taps on world
 * objects. Initialize starts listening for taps and registers the windows; from then on a button
 * or a hit is looked up in _registered and passed to OpenWindow with a new context. The open and
 * close hooks switch the click blocker and raise the events others follow.
 */
#include "screens/windows/CommonUIService.h"

#include "engine/scene/SceneObject.h"

namespace screens::windows {

CommonUIService::CommonUIService(core::input::IRaycastService& raycastService,
                                 core::widgets::BlockClickLayout& blockClickLayout,
                                 core::widgets::PopupRootLayout& popupRootLayout,
                                 CommonUIServiceContainer& serviceContainer, engine::Container& container,
                                 const GameWindows* gameWindows, core::camera::CameraService* cameraService)
    : _raycastService(raycastService),
      _blockClickLayout(blockClickLayout),
      _popupRootLayout(popupRootLayout),
      _container(container),
      _gameWindows(gameWindows),
      _cameraService(cameraService) {
    // Published before Initialize has registered a window: until then HasWindowFor already
    // answers, but OpenWindowFor finds nothing to open.
    serviceContainer.SetItem(engine::Ref<CommonUIService>(this));
}

void CommonUIService::Initialize() {
    _raycastService.AddOnRaycastHitListener(*this, &CommonUIService::OnRaycastHit);
    if (_gameWindows != nullptr) {
        for (const GameWindows::Entry& entry : _gameWindows->Entries()) {
            Register(entry);
        }
    }
}

void CommonUIService::Register(const GameWindows::Entry& entry) {
    core::windows::CommonWindow& window = entry.resolve(_container);
    // Both are kept as pointers. The entries sit in a deque, where appending leaves existing
    // elements in place, but the GameWindows object has to outlive this service.
    _registered.push_back({&entry, &window});
    if (entry.buildingPanel) {
        InitShop(
            window, 0, [this, &window] { OpenBuildingPanel(window); }, [this] { CloseBuildingPanel(); });
    } else {
        InitShop(window, 0, {}, {});
    }
}

core::windows::CommonWindow* CommonUIService::WindowFor(MainButton button) const {
    for (const Registered& registered : _registered) {
        // Windows opened by a tap or by code keep the default None, so without this test None
        // would match the first of them.
        if (button != MainButton::None && registered.entry->button == button) {
            return registered.window;
        }
    }
    return nullptr;
}

void CommonUIService::OpenWindowFor(MainButton button) {
    if (core::windows::CommonWindow* window = WindowFor(button)) {
        OpenWindow(*window, std::make_shared<core::windows::WindowContext>(), 0);
    }
}

void CommonUIService::OnRaycastHit(engine::SceneObject& hit) { OpenWindowOnTap(hit); }

bool CommonUIService::OpenWindowOnTap(engine::SceneObject& tapped) {
    bool opened = false;
    for (const Registered& registered : _registered) {
        // An empty std::function throws when called, so windows without a tap trigger are passed
        // over.
        if (!registered.entry->tapTrigger) {
            continue;
        }
        if (core::windows::ShopTrigger* trigger = registered.entry->tapTrigger(tapped)) {
            OpenWindow(*registered.window, std::make_shared<core::windows::WindowContext>(trigger), 0);
            // The search goes on after a match: an object with the triggers of two listed windows
            // has both requested, in registration order.
            opened = true;
        }
    }
    return opened;
}

void CommonUIService::OpenBuildingPanel(core::windows::CommonWindow& window) {
    core::windows::ShopTrigger* trigger = window.WindowTrigger();
    // The window must hold its trigger by now, since it gives the camera its target and the event
    // its argument.
    if (trigger == nullptr) {
        return;
    }
    if (_cameraService != nullptr) {
        _cameraService->MoveToPosition(trigger->GetTransform().Position());
        _cameraService->SetZoom(BuildingZoom);
    }
    OnBuildingWindowOpened.Raise(*trigger);
}

void CommonUIService::CloseBuildingPanel() {
    if (_cameraService != nullptr) {
        _cameraService->SetZoom(OverviewZoom);
    }
    OnBuildingWindowClosed.Raise();
}

void CommonUIService::OnOpenWindow(core::windows::CommonWindow&, const std::shared_ptr<core::windows::WindowContext>&,
                                   int) {
    _blockClickLayout.Enable();
    OnOpenWindowEvent.Raise();
}

bool CommonUIService::OnCloseWindow(core::windows::CommonWindow& window, int layer) {
    // The base call comes first so that the test below sees the stack as the close has left it.
    const bool listed = BaseCommonUIService::OnCloseWindow(window, layer);
    // A window re-opened from the stack is still shown, so the world behind it stays blocked.
    if (StackEmpty(layer)) {
        _blockClickLayout.Disable();
    }
    OnCloseWindowEvent.Raise();
    return listed;
}

}  // namespace screens::windows
