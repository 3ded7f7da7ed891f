#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "core/input/TouchEvents.h"
#include "core/input/TouchWrapper.h"

namespace core::input {

class IClickService : public IClick {
public:
    virtual bool IsClickPrevented() const = 0;
    virtual bool WasFingerDownLastFrame() const = 0;
    virtual float LastClickTimeReal() const = 0;
    virtual float LastFingerDownTimeReal() const = 0;
    virtual glm::vec3 LastFinger0DownPos() const = 0;
    virtual void FingerDown() = 0;
    virtual void Step() = 0;
};

/// Brackets every gesture with a down and an up: down when the first finger lands, up when the last one leaves,
/// at the first finger's last position. It does not judge whether the gesture was a tap; its listeners do, from
/// the other recognisers' events in between.
class ClickService : public IClickService {
public:
    enum class State { None = 0, ClickDown = 1, Pinch = 2 };

    explicit ClickService(const TouchWrapper& touches) : _touches(touches) {}

    bool IsClickPrevented() const override { return _isClickPrevented; }
    bool WasFingerDownLastFrame() const override { return _wasFingerDownLastFrame; }
    float LastClickTimeReal() const override { return _lastClickTimeReal; }
    float LastFingerDownTimeReal() const override { return _lastFingerDownTimeReal; }
    glm::vec3 LastFinger0DownPos() const override { return _lastFinger0DownPos; }
    /// Raises a click-down at the touches' mean position, outside the frame's own recognition.
    void FingerDown() override;
    void Step() override;

    State CurrentState() const { return _state; }

private:
    const TouchWrapper& _touches;
    float _lastFingerDownTimeReal = 0;
    float _lastClickTimeReal = 0;
    bool _isClickPrevented = false;
    bool _wasFingerDownLastFrame = false;
    bool _isFingerDown = false;
    State _state = State::None;
    std::optional<glm::vec2> _touchPosition;
    glm::vec3 _lastFinger0DownPos{0.0F};
};

}  // namespace core::input
