/*
 * Polls the first touch once per `Step` and turns its appearing and vanishing into click-down and
 * click-up events. The position is stored on each step with a touch, because none is left to read
 * when the up is raised.
 */
#include "core/input/ClickService.h"

namespace core::input {

void ClickService::FingerDown() {
    _isFingerDown = true;
    OnInputClickDown.Raise(glm::vec3(_touches.AverageTouchPos(), 0.0F));
}

void ClickService::Step() {
    const std::optional<WrappedTouch> first = _touches.Touch0();
    _wasFingerDownLastFrame = _isFingerDown;
    _isFingerDown = first.has_value();
    if (_state == State::None) {
        if (first) {
            _state = State::ClickDown;
            _touchPosition = glm::vec2(first->Position);
            _lastFinger0DownPos = first->Position;
            OnInputClickDown.Raise(first->Position);
        }
        return;
    }
    if (first) {
        _state = State::Pinch;
        _touchPosition = glm::vec2(first->Position);
        return;
    }
    // State and position are reset before the raise, so a listener already finds the service idle.
    _state = State::None;
    const glm::vec2 last = _touchPosition.value_or(glm::vec2(0.0F));
    _touchPosition.reset();
    OnInputClickUp.Raise(glm::vec3(last, 0.0F));
}

}  // namespace core::input
