/*
 * Drives the gesture recognisers from the scene's heartbeat and passes on what they find. Each
 * heartbeat runs `Step`, the recognisers raise their own events, and the handlers subscribed here
 * raise the matching public ones. Subscriptions are made in the constructor and given back in
 * `Dispose`.
 */
#include "core/input/TouchInputService.h"

#include <stdexcept>

#include "engine/platform/Input.h"
#include "engine/runtime/Time.h"
#include "engine/ui/UiSystem.h"

namespace core::input {

// Members are built in the order the header declares them, so `_touches` must stay ahead of the
// recognisers that are handed a reference to it.
TouchInputService::TouchInputService(TouchInputConfig& config, TouchInputBehavior& behaviour, engine::Input& input,
                                     engine::UiSystem& ui, engine::Time& time)
    : _touchInputConfig(config),
      _touchInputController(behaviour),
      _touches(input, ui),
      _clickService(_touches),
      _pinchService(config, _touches),
      _dragService(config, _touches, time) {
    SubscribeEvents();
}

void TouchInputService::Dispose() { UnsubscribeEvents(); }

// Throws `std::logic_error` when no finger is down, so ask only during a touch.
glm::vec3 TouchInputService::GetActualTouchPosition() const {
    const std::optional<WrappedTouch> first = _touches.Touch0();
    if (!first) {
        throw std::logic_error("GetActualTouchPosition needs a touch");
    }
    return first->Position;
}

void TouchInputService::SubscribeEvents() {
    if (TouchInputBehavior* behaviour = _touchInputController.Get()) {
        behaviour->OnUpdate.Subscribe(*this, &TouchInputService::Step);
    }
    _clickService.OnInputClickDown.Subscribe(*this, &TouchInputService::FingerDown);
    _clickService.OnInputClickUp.Subscribe(*this, &TouchInputService::FingerUp);
    _pinchService.OnPinchStart.Subscribe(*this, &TouchInputService::StartPinch);
    _pinchService.OnPinchStop.Subscribe(*this, &TouchInputService::StopPinch);
    _pinchService.OnPinchUpdateExtended.Subscribe(*this, &TouchInputService::UpdatePinch);
    _dragService.OnDragStart.Subscribe(*this, &TouchInputService::StartDrag);
    _dragService.OnDragUpdate.Subscribe(*this, &TouchInputService::UpdateDrag);
    _dragService.OnDragStop.Subscribe(*this, &TouchInputService::StopDrag);
}

void TouchInputService::UnsubscribeEvents() {
    // The heartbeat belongs to the scene and may be destroyed before this service, hence the
    // checked handle; the recognisers are members and need no check.
    if (TouchInputBehavior* behaviour = _touchInputController.Get()) {
        behaviour->OnUpdate.Unsubscribe(*this, &TouchInputService::Step);
    }
    _clickService.OnInputClickDown.Unsubscribe(*this);
    _clickService.OnInputClickUp.Unsubscribe(*this);
    _pinchService.OnPinchStart.Unsubscribe(*this);
    _pinchService.OnPinchStop.Unsubscribe(*this);
    _pinchService.OnPinchUpdateExtended.Unsubscribe(*this);
    _dragService.OnDragStart.Unsubscribe(*this);
    _dragService.OnDragUpdate.Unsubscribe(*this);
    _dragService.OnDragStop.Unsubscribe(*this);
}

// The pinch step must precede the click step: `Raycaster` sets its tap flag afresh on click-down,
// reading the touch count because a pinch by two fingers landing together has already been
// announced.
void TouchInputService::Step() {
    _dragService.Step();
    _pinchService.Step();
    _clickService.Step();
}

// The offset is cleared before listeners hear of the stop. A pinch that ends in its own step does
// so after the frame's drag step, so the drag recogniser first works with the zero in the next
// frame.
void TouchInputService::StopPinch() {
    _dragService.SetDragStartOffset(glm::vec3(0.0F));
    OnPinchStop.Raise();
}

}  // namespace core::input
