#pragma once

#include <glm/vec2.hpp>

namespace screens::hud {

/// A width and a height to move an element by, as content gives them.
class Offsets {
public:
    Offsets() = default;
    Offsets(float width, float height) : _width(width), _height(height) {}

    float Width() const { return _width; }
    float Height() const { return _height; }
    glm::vec2 Offset() const { return {_width, _height}; }

private:
    float _width = 0;
    float _height = 0;
};

}  // namespace screens::hud
