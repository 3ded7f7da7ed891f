#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger this frame. Positions are pixels from the bottom left of the screen (y up).
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0F};
    glm::vec2 delta{0.0F};
    TouchPhase phase = TouchPhase::Began;
};

/// Raw pointer events as the platform delivers them, before the engine turns them into touches.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel } kind = Kind::Down;
    int fingerId = 0;
    glm::vec2 position{0.0F};  // pixels, y up
};

/// The touches of the present frame, in finger order. Every touch is listed for at least one frame, so a tap that
/// went down and up between two frames still shows as Began, then Ended on the next, and once the last touch has
/// ended a frame with none comes before the next one begins. The pointer position survives release. The window build
/// feeds it from SDL (the mouse is finger 0); play scripts and tests feed it directly. The wheel's stand-in for a pinch
/// arrives as two synthetic fingers.
class Input {
public:
    void Push(const PointerEvent& event);
    /// Called by the loop at the start of a frame: turns the events pushed since into this frame's touches.
    void BeginFrame();

    const std::vector<Touch>& Touches() const { return _touches; }
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    glm::vec2 PointerPosition() const { return _pointer; }

    /// Set by the interface during routing: whether this finger is over an element that takes taps.
    bool OverInterface(int fingerId) const;
    void SetOverInterface(int fingerId, bool over);

private:
    std::vector<PointerEvent> _pending;
    std::vector<Touch> _touches;
    std::vector<std::pair<int, bool>> _overInterface;
    glm::vec2 _pointer{0.0F};
};

}  // namespace engine
