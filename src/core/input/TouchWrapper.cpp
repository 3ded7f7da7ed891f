/*
 * Converts the engine's touches and screen size into the forms the recognisers use, reading both
 * afresh on each call.
 */
#include "core/input/TouchWrapper.h"

#include "engine/platform/Input.h"
#include "engine/ui/UiSystem.h"

namespace core::input {

int TouchWrapper::TouchCount() const { return _input.TouchCount(); }

std::optional<WrappedTouch> TouchWrapper::Touch0() const {
    if (_input.TouchCount() == 0) {
        return std::nullopt;
    }
    const engine::Touch& touch = _input.Touches().front();
    return WrappedTouch{glm::vec3(touch.position, 0.0F), touch.fingerId};
}

std::vector<WrappedTouch> TouchWrapper::Touches() const {
    std::vector<WrappedTouch> touches;
    touches.reserve(_input.Touches().size());
    for (const engine::Touch& touch : _input.Touches()) {
        touches.push_back({glm::vec3(touch.position, 0.0F), touch.fingerId});
    }
    return touches;
}

// Touches at (100, 200) and (300, 400) average to (200, 300). The early return keeps an empty list
// from dividing by zero.
glm::vec2 TouchWrapper::AverageTouchPos() const {
    if (_input.TouchCount() == 0) {
        return glm::vec2(0.0F);
    }
    glm::vec2 sum(0.0F);
    for (const engine::Touch& touch : _input.Touches()) {
        sum += touch.position;
    }
    return sum / static_cast<float>(_input.TouchCount());
}

glm::vec2 TouchWrapper::ScreenSize() const { return _screen.ScreenSize(); }

// On a 1920 by 1080 screen, (96, 54) pixels become (0.05, 0.05): each axis has its own scale, so
// equal pixel distances differ in relative length. Both screen sides must be non-zero.
glm::vec2 TouchWrapper::Relative(glm::vec2 pixels) const {
    const glm::vec2 screen = ScreenSize();
    return {pixels.x / screen.x, pixels.y / screen.y};
}

}  // namespace core::input
