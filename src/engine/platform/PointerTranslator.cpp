#include "engine/platform/PointerTranslator.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

void PointerTranslator::SetGeometry(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    _windowSize = glm::max(glm::vec2(windowSize), glm::vec2(1.0F));
    _drawableSize = glm::max(glm::vec2(drawableSize), glm::vec2(1.0F));
}

glm::vec2 PointerTranslator::FromWindow(float x, float y) const {
    const glm::vec2 scale = _drawableSize / _windowSize;
    return {x * scale.x, _drawableSize.y - y * scale.y};
}

glm::vec2 PointerTranslator::FromNormalised(float x, float y) const {
    return {x * _drawableSize.x, (1.0F - y) * _drawableSize.y};
}

void PointerTranslator::Handle(const SDL_Event& event, const Sink& sink) {
    using Kind = PointerEvent::Kind;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& button = event.button;
            if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) {
                return;
            }
            _mouseInWindow = {static_cast<float>(button.x), static_cast<float>(button.y)};
            _mouse = FromWindow(_mouseInWindow.x, _mouseInWindow.y);
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            const bool pressUnseen = !down && !_mouseDown && _releaseLost && !_outOfReach && !_heldThrough;
            const bool heldThrough = !down && _heldThrough;
            _systemHeld = down;
            _releaseLost = false;
            _heldThrough = false;
            _heldThroughLetGo = false;
            if (heldThrough) {
                // The release of the press that was cancelled when the window went out of sight.
                return;
            }
            if (pressUnseen) {
                // SDL passed on no press for this click, since its button was still down from before.
                sink({Kind::Down, MouseFinger, _mouse});
                sink({Kind::Up, MouseFinger, _mouse});
                return;
            }
            if (down && _mouseDown) {
                // The last press was let go where the window did not see it: this one is a press of its own.
                sink({Kind::Cancel, MouseFinger, _mouse});
            } else if (down == _mouseDown) {
                return;
            }
            _mouseDown = down;
            sink({down ? Kind::Down : Kind::Up, MouseFinger, _mouse});
            return;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                return;
            }
            _mouseInWindow = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
            _mouse = FromWindow(_mouseInWindow.x, _mouseInWindow.y);
            _systemHeld = (event.motion.state & SDL_BUTTON_LMASK) != 0;
            _releaseLost = _releaseLost && _systemHeld;
            if (_mouseDown && !_systemHeld) {
                // Released elsewhere: the press ends without a release of its own.
                _mouseDown = false;
                sink({Kind::Cancel, MouseFinger, _mouse});
            } else if (_mouseDown) {
                sink({Kind::Move, MouseFinger, _mouse});
            }
            return;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID || event.wheel.y == 0) {
                return;
            }
            const int flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
            Wheel(static_cast<float>(event.wheel.y * flip), sink);
            return;
        }
        case SDL_FINGERDOWN: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
                return;
            }
            int id = FirstTouchFinger;
            while (std::any_of(_touches.begin(), _touches.end(), [id](const auto& t) { return t.id == id; })) {
                ++id;
            }
            _touches.push_back({event.tfinger.touchId, event.tfinger.fingerId, id, {event.tfinger.x, event.tfinger.y}});
            sink({Kind::Down, id, FromNormalised(event.tfinger.x, event.tfinger.y)});
            return;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& finger = event.tfinger;
            auto found = std::find_if(_touches.begin(), _touches.end(), [&finger](const auto& t) {
                return t.device == finger.touchId && t.finger == finger.fingerId;
            });
            if (found == _touches.end()) {
                return;
            }
            const bool up = event.type == SDL_FINGERUP;
            found->normalised = {finger.x, finger.y};
            sink({up ? Kind::Up : Kind::Move, found->id, FromNormalised(event.tfinger.x, event.tfinger.y)});
            if (up) {
                _touches.erase(found);
            }
            return;
        }
        case SDL_WINDOWEVENT:
            WindowEvent(event, sink);
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            CancelAll(sink);
            return;
        default:
            return;
    }
}

void PointerTranslator::WindowEvent(const SDL_Event& event, const Sink& sink) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            // A window that cannot be seen keeps no hold on the mouse: the release, if not made yet, goes
            // elsewhere, and SDL keeps the button down until it sees one.
            _outOfReach = true;
            _releaseLost = _releaseLost || _systemHeld;
            CancelAll(sink);
            return;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // A button still down now is the cancelled press, held through: it starts nothing when let go.
            _outOfReach = false;
            _heldThrough = _releaseLost && _buttonQuery && _buttonQuery().has_value();
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            CancelAll(sink);
            return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The pointer stayed where it was in the window, but what is drawn under it moved.
            _mouse = FromWindow(_mouseInWindow.x, _mouseInWindow.y);
            if (_mouseDown) {
                sink({PointerEvent::Kind::Move, MouseFinger, _mouse});
            }
            for (const DeviceFinger& touch : _touches) {
                sink({PointerEvent::Kind::Move, touch.id, FromNormalised(touch.normalised.x, touch.normalised.y)});
            }
            return;
        default:
            return;
    }
}

void PointerTranslator::CancelAll(const Sink& sink) {
    if (_mouseDown) {
        _mouseDown = false;
        sink({PointerEvent::Kind::Cancel, MouseFinger, _mouse});
    }
    for (const DeviceFinger& touch : _touches) {
        sink({PointerEvent::Kind::Cancel, touch.id, FromNormalised(touch.normalised.x, touch.normalised.y)});
    }
    _touches.clear();
    if (_pinching) {
        EmitPinch(PointerEvent::Kind::Cancel, sink);
        _pinching = false;
    }
}

void PointerTranslator::Wheel(float notches, const Sink& sink) {
    const float scale = _drawableSize.x / _windowSize.x;
    if (!_pinching) {
        _pinching = true;
        _pinchCentre = _mouse;
        _pinchHalfGap = 80.0F * scale;
        _pinchTarget = _pinchHalfGap;
        EmitPinch(PointerEvent::Kind::Down, sink);
    }
    _pinchTarget = std::clamp(_pinchTarget * std::pow(PinchStep, notches), 10.0F * scale, 4000.0F * scale);
    _pinchFramesLeft = PinchFrames;
}

void PointerTranslator::Tick(const Sink& sink) {
    if (_releaseLost && !_outOfReach && !_mouseDown && _buttonQuery) {
        // SDL keeps to itself the press that follows a missed release; the display's own record of the button
        // tells it, so that a press held or dragged is one from the frame it begins.
        if (const std::optional<glm::vec2> held = _buttonQuery()) {
            // Down again after the held-through press was let go where no release came: a press of its own.
            _heldThrough = _heldThrough && !_heldThroughLetGo;
            _heldThroughLetGo = false;
            if (!_heldThrough) {
                _mouseInWindow = *held;
                _mouse = FromWindow(held->x, held->y);
                _mouseDown = true;
                sink({PointerEvent::Kind::Down, MouseFinger, _mouse});
            }
        } else if (_heldThrough) {
            // Its release, if it came to the window, is on its way; it may also have gone elsewhere.
            _heldThroughLetGo = true;
        }
    }
    if (!_pinching) {
        return;
    }
    _pinchHalfGap += (_pinchTarget - _pinchHalfGap) / static_cast<float>(_pinchFramesLeft);
    --_pinchFramesLeft;
    EmitPinch(PointerEvent::Kind::Move, sink);
    if (_pinchFramesLeft == 0) {
        EmitPinch(PointerEvent::Kind::Up, sink);
        _pinching = false;
    }
}

void PointerTranslator::EmitPinch(PointerEvent::Kind kind, const Sink& sink) const {
    sink({kind, FirstPinchFinger, _pinchCentre - glm::vec2(_pinchHalfGap, 0.0F)});
    sink({kind, FirstPinchFinger + 1, _pinchCentre + glm::vec2(_pinchHalfGap, 0.0F)});
}

}  // namespace engine
