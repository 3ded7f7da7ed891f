#include "core/input/Raycaster.h"

#include "engine/platform/Input.h"

namespace core::input {
namespace {

// The mouse is finger 0, and so is the default pointer.
constexpr int DefaultPointer = 0;

}  // namespace

Raycaster::Raycaster(TouchInputService& touchInputService, IRaycastService& raycastService, engine::Input& eventSystem)
    : _touchInputService(touchInputService), _raycastService(raycastService), _eventSystem(eventSystem) {
    SubscribeToTouchInputController();
}

void Raycaster::SubscribeToTouchInputController() {
    _touchInputService.OnInputClickUp.Subscribe(*this, &Raycaster::OnClickUp);
    _touchInputService.OnInputClickDown.Subscribe(*this, &Raycaster::OnClickDown);
    _touchInputService.OnDragStart.Subscribe(*this, &Raycaster::OnDragStart);
    // A pinch is no tap, however little its first finger moved.
    _touchInputService.OnPinchStart.Subscribe(*this, &Raycaster::OnPinchStart);
}

Raycaster::RaycastType Raycaster::GetTypeRaycast() const {
    if (_eventSystem.OverInterface(DefaultPointer)) {
        return RaycastType::Ui;
    }
    if (_eventSystem.TouchCount() == 0) {
        return RaycastType::WorldObject;
    }
    return _eventSystem.OverInterface(_eventSystem.Touches().front().fingerId) ? RaycastType::Ui
                                                                               : RaycastType::WorldObject;
}

void Raycaster::OnClickDown(glm::vec3 /*position*/) {
    _raycastType = GetTypeRaycast();
    // Two fingers that land in the same frame started their pinch earlier in this frame, before this click-down.
    _canRaycast = _eventSystem.TouchCount() != 2;
    if (_raycastType == RaycastType::Ui) {
        OnUiDragStart.Raise();
    }
}

void Raycaster::OnDragStart(glm::vec3 /*position*/, bool /*isLongTap*/) { _canRaycast = false; }

void Raycaster::OnPinchStart(glm::vec3 /*center*/, float /*distance*/) { _canRaycast = false; }

void Raycaster::OnClickUp(glm::vec3 /*position*/) {
    if (_raycastType == RaycastType::Ui) {
        OnUiDragEnd.Raise();
    }
    if (!_canRaycast) {
        return;
    }
    if (_raycastType == RaycastType::WorldObject) {
        _raycastService.Raycast();
    }
    _raycastType = RaycastType::Ui;
}

}  // namespace core::input
