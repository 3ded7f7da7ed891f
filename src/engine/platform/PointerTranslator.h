#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/Input.h"

union SDL_Event;

namespace engine {

/// Turns the window's mouse, touch and wheel events into the engine's pointer events, in drawable pixels with y
/// up. The left mouse button is finger 0; real touches pass through as fingers from 1 up, each keeping its number
/// while it is down. A desktop has no pinch, so the wheel stands in for one: two synthetic fingers go down around
/// the pointer and move apart (wheel up) or together (wheel down) over a few frames, then lift; more turns of the
/// wheel meanwhile carry the same gesture on. When the window goes out of reach (hidden, minimised, out of focus,
/// or the application sent to the background) every finger in progress is cancelled, as a phone cancels them.
/// A hidden window misses the mouse's release, and SDL, whose record keeps the button down, then passes on only the
/// release of the next click: the display's own record of the button (asked each frame) starts that press, or, for
/// a click between two frames, its release stands for the whole click; a press held through the window's absence
/// starts nothing. A resize tells each held finger's position again, since the screen moved under it.
class PointerTranslator {
public:
    using Sink = std::function<void(const PointerEvent&)>;

    static constexpr int MouseFinger = 0;
    static constexpr int FirstTouchFinger = 1;
    static constexpr int FirstPinchFinger = 1000;
    static constexpr int PinchFrames = 6;
    /// How much one notch of the wheel widens the synthetic fingers' gap.
    static constexpr float PinchStep = 1.15F;

    /// Window size in points and drawable size in pixels; they differ on a dense display.
    void SetGeometry(glm::ivec2 windowSize, glm::ivec2 drawableSize);
    /// Where the left button is held, in window points, as the display has it now (none while it is up). Without
    /// one, a press that SDL keeps to itself after a missed release is known only by its release.
    using ButtonQuery = std::function<std::optional<glm::vec2>()>;
    void SetButtonQuery(ButtonQuery query) { _buttonQuery = std::move(query); }
    /// Takes any event; those that are not the pointer's or the window's are ignored.
    void Handle(const SDL_Event& event, const Sink& sink);
    /// Moves the synthetic pinch on; called once a frame, after the frame's events.
    void Tick(const Sink& sink);

private:
    glm::vec2 FromWindow(float x, float y) const;
    glm::vec2 FromNormalised(float x, float y) const;
    void WindowEvent(const SDL_Event& event, const Sink& sink);
    /// Ends every finger in progress without a release.
    void CancelAll(const Sink& sink);
    void Wheel(float notches, const Sink& sink);
    void EmitPinch(PointerEvent::Kind kind, const Sink& sink) const;

    glm::vec2 _windowSize{1.0F};
    glm::vec2 _drawableSize{1.0F};
    bool _mouseDown = false;
    bool _systemHeld = false;        // SDL's own record of the left button
    bool _releaseLost = false;       // that record is behind: the button was let go while the window was out of sight
    bool _outOfReach = false;        // hidden or minimised
    bool _heldThrough = false;       // the cancelled press still held when the window came back
    bool _heldThroughLetGo = false;  // and the display has seen it let go since
    ButtonQuery _buttonQuery;
    glm::vec2 _mouseInWindow{0.0F};  // points, y down
    glm::vec2 _mouse{0.0F};
    struct DeviceFinger {
        std::int64_t device = 0;
        std::int64_t finger = 0;
        int id = 0;  // ours
        glm::vec2 normalised{0.0F};
    };
    std::vector<DeviceFinger> _touches;

    bool _pinching = false;
    glm::vec2 _pinchCentre{0.0F};
    float _pinchHalfGap = 0;
    float _pinchTarget = 0;
    int _pinchFramesLeft = 0;
};

}  // namespace engine
