#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Input;
class UiSystem;
}  // namespace engine

namespace core::input {

/// One touch as the recognisers see it: a screen position in pixels (y up, z always 0) and the engine's finger id.
struct WrappedTouch {
    glm::vec3 Position{0.0F};
    int FingerId = -1;
};

/// A stateless view of the engine's present touches and the screen they fall on. Every call reads the engine
/// afresh, so the recognisers keep no copy of a touch beyond the frame they read it in.
class TouchWrapper {
public:
    TouchWrapper(const engine::Input& input, const engine::UiSystem& screen) : _input(input), _screen(screen) {}

    int TouchCount() const;
    bool IsFingerDown() const { return TouchCount() > 0; }
    /// The first touch of the engine's list, or none.
    std::optional<WrappedTouch> Touch0() const;
    std::vector<WrappedTouch> Touches() const;
    /// The mean position of the present touches; zero when there is none.
    glm::vec2 AverageTouchPos() const;

    /// The screen's size in pixels, by which relative distances are measured.
    glm::vec2 ScreenSize() const;
    /// Pixel differences over the screen's width (x) and height (y).
    glm::vec2 Relative(glm::vec2 pixels) const;

private:
    const engine::Input& _input;
    const engine::UiSystem& _screen;
};

}  // namespace core::input
