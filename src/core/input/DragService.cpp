/*
 * Recognises a drag by polling the touches once per `Step`. The landing finger's id and position
 * are stored first; its distance from there then decides when `OnDragStart` is raised, updates
 * follow from the next step on, and `OnDragStop` closes the drag when no touch is left.
 */
#include "core/input/DragService.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/runtime/Time.h"

namespace core::input {

void DragService::Step() {
    _pinchToDragCurrentFrame = false;
    const std::optional<WrappedTouch> first = _touches.Touch0();
    const bool firstFingerDown = first && first->FingerId == _firstTouch;

    if (_state == State::None) {
        if (first) {
            _firstTouchPosition = glm::vec2(first->Position);
            _firstTouch = first->FingerId;
            _state = State::DragCheck;
        }
        return;
    }
    if (firstFingerDown) {
        switch (_state) {
            case State::DragCheck: {
                const glm::vec2 moved = _touches.Relative(glm::vec2(first->Position) - _firstTouchPosition);
                if (std::sqrt(moved.x * moved.x + moved.y * moved.y) >= _touchInputConfig.DragStartDistance()) {
                    _state = State::StartDrag;
                    BeginDrag(first->Position);
                }
                return;
            }
            // Lasts for one step, so the start and the first update are never raised in the same
            // step.
            case State::StartDrag:
                _state = State::Dragging;
                UpdateDrag(first->Position);
                return;
            case State::Dragging:
                UpdateDrag(first->Position);
                return;
            case State::None:
                return;
        }
    }
    // Reached when the tracked finger is not the first touch. Any other finger still down keeps
    // the state as it is.
    if (_touches.TouchCount() > 0) {
        return;
    }
    // A touch that never passed the start distance raised no `OnDragStart`, so it gets no stop
    // either.
    if (_state != State::DragCheck) {
        StopDrag();
    }
    _state = State::None;
}

void DragService::AddMomentum() { throw std::logic_error("AddMomentum is not implemented"); }

void DragService::BeginDrag(glm::vec3 position) {
    _timeSinceDragStart = 0;
    _dragStartPos = position;
    _currentDragPosition = position;
    OnDragStart.Raise(position, false);
}

void DragService::UpdateDrag(glm::vec3 position) {
    _currentDragPosition = position;
    _timeSinceDragStart += static_cast<float>(_time.Delta());
    // Fades the start offset in over the first 0.1 s of updates: after 0.05 s half of it is
    // reported.
    const float blend = std::clamp(_timeSinceDragStart * 10.0F, 0.0F, 1.0F);
    OnDragUpdate.Raise(_dragStartPos, _currentDragPosition, _dragStartOffset * blend);
}

void DragService::StopDrag() {
    const glm::vec3 stop = _currentDragPosition;
    _currentDragPosition = glm::vec3(0.0F);
    OnDragStop.Raise(stop, glm::vec3(0.0F));
}

}  // namespace core::input
