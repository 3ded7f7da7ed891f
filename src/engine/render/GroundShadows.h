#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/render/Gl.h"

namespace engine::render {

/// The shadows of the static world, drawn once into a texture that covers the ground: red where the sun's shadow
/// falls (projected along the light, lightly blurred), green under things (a wide, soft footprint). The ground
/// samples it every frame; it is redrawn only when the static set changes, so shadows cost nothing per frame.
class GroundShadows {
public:
    static constexpr int Resolution = 1024;

    explicit GroundShadows(GlProgram program);

    /// Redraws the texture over the square of half width `half` about `centre` (x, z); `draw` draws the static
    /// solids with the footprint program bound and its `projection` uniform set.
    void Build(glm::vec2 centre, float half, const std::function<void()>& draw);

    GLuint Texture() const { return _texture.Get(); }
    /// Centre x, z and the reciprocal of the covered width and depth, as the ground shader takes them.
    glm::vec4 Area() const { return _area; }

private:
    GlProgram _program;
    GlTexture _target;
    GlFramebuffer _framebuffer;
    GlTexture _texture;
    glm::vec4 _area{0, 0, 1, 1};
};

}  // namespace engine::render
