#pragma once

#include <glm/glm.hpp>

#include "core/input/TouchEvents.h"
#include "core/input/TouchInputConfig.h"
#include "core/input/TouchWrapper.h"

namespace engine {
class Time;
}

namespace core::input {

class IDragService : public IDrag, public ILongTap {
public:
    virtual bool IsDragging() const = 0;
    virtual glm::vec3 StartDragPosition() const = 0;
    virtual void SetStartDragPosition(glm::vec3 position) = 0;
    virtual glm::vec3 DragStartOffset() const = 0;
    virtual void SetDragStartOffset(glm::vec3 offset) = 0;
    virtual bool WasDraggingLastFrame() const = 0;
    virtual void SetWasDraggingLastFrame(bool value) = 0;
    virtual void Step() = 0;
    /// Momentum is not recognised; this throws.
    virtual void AddMomentum() = 0;
};

/// Follows the first finger. A drag starts once that finger has travelled the configured share of the screen from
/// where it landed, and from then on reports the finger every frame until the last finger is lifted. Other fingers
/// neither start nor end it: lifting the first finger while another stays down freezes the drag until all are up.
class DragService : public IDragService {
public:
    enum class State { None = 0, DragCheck = 1, StartDrag = 2, Dragging = 3 };

    DragService(const TouchInputConfig& config, const TouchWrapper& touches, const engine::Time& time)
        : _touchInputConfig(config), _touches(touches), _time(time) {}

    bool IsDragging() const override { return _state == State::StartDrag || _state == State::Dragging; }
    glm::vec3 StartDragPosition() const override { return _dragStartPos; }
    void SetStartDragPosition(glm::vec3 position) override { _dragStartPos = position; }
    glm::vec3 DragStartOffset() const override { return _dragStartOffset; }
    void SetDragStartOffset(glm::vec3 offset) override { _dragStartOffset = offset; }
    bool WasDraggingLastFrame() const override { return _wasDraggingLastFrame; }
    void SetWasDraggingLastFrame(bool value) override { _wasDraggingLastFrame = value; }
    void Step() override;
    void AddMomentum() override;

    State CurrentState() const { return _state; }

private:
    void BeginDrag(glm::vec3 position);
    void UpdateDrag(glm::vec3 position);
    void StopDrag();

    const TouchInputConfig& _touchInputConfig;
    const TouchWrapper& _touches;
    const engine::Time& _time;
    glm::vec3 _dragStartPos{0.0F};
    glm::vec3 _dragStartOffset{0.0F};
    float _timeSinceDragStart = 0;
    bool _pinchToDragCurrentFrame = false;
    bool _wasDraggingLastFrame = false;
    State _state = State::None;
    glm::vec3 _currentDragPosition{0.0F};
    glm::vec2 _firstTouchPosition{0.0F};
    int _firstTouch = -1;
};

}  // namespace core::input
