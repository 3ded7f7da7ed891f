#pragma once

#include <array>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Gl.h"
#include "engine/render/Mesh.h"

namespace engine::render {

/// The shadows of the static world, drawn once into a texture that covers the ground: red where the sun's shadow
/// falls (projected along the light, lightly blurred), green under things (a wide, soft footprint). The ground
/// samples it every frame; it is redrawn only when the static set changes, so shadows cost nothing per frame, and
/// then, while the set covers the same ground, only about what changed: the drawn coverage is kept, and a texel is
/// softened again only where the coverage it reads was redrawn, which gives the same texels as a whole build.
class GroundShadows {
public:
    static constexpr int Resolution = 1024;

    /// Draws the static solids with the footprint program bound and its `projection` uniform set, into the texels
    /// of `rect` (x, y, width, height); a solid that `Reaches` nothing of it may be left out.
    using DrawSolids = std::function<void(glm::ivec4 rect)>;

    explicit GroundShadows(GlProgram program);

    /// Redraws the texture over the square of half width `half` about `centre` (x, z).
    void Build(glm::vec2 centre, float half, const DrawSolids& draw);
    /// Whether the last build was over this square, so that `Redraw` may follow it.
    bool Covers(glm::vec2 centre, float half) const;
    /// Redraws only where the solids in `touched` (world boxes of what came and what went since the texture was
    /// last drawn) cast a shadow or stand; `draw` as for `Build`, drawing the whole static set as it is now.
    void Redraw(const std::vector<Bounds>& touched, const DrawSolids& draw);
    /// Whether what stands in the world box `box` can cast a shadow or stand on a texel of `rect`.
    bool Reaches(const Bounds& box, glm::ivec4 rect) const;

    GLuint Texture() const { return _texture.Get(); }
    /// Centre x, z and the reciprocal of the covered width and depth, as the ground shader takes them.
    glm::vec4 Area() const { return _area; }

private:
    /// The sun's projection onto the ground and the one straight down, into the texture's square.
    std::array<glm::mat4, 2> Projections() const;
    /// Draws the coverage within `rect` (texels: x, y, width, height) and keeps it.
    void Rasterise(glm::ivec4 rect, const DrawSolids& draw);
    /// The texels (from, to) that the shadow and footprint of what stands in a world box can reach, with a texel to
    /// spare for the rasteriser's rounding; empty (from not below to) when none.
    std::pair<glm::ivec2, glm::ivec2> TexelsOf(const Bounds& box) const;
    /// Blurs the kept coverage into the texture within `rect`.
    void Soften(glm::ivec4 rect);

    GlProgram _program;
    GlTexture _target;
    GlFramebuffer _framebuffer;
    GlTexture _texture;
    glm::vec4 _area{0, 0, 1, 1};
    glm::vec2 _centre{0.0F};
    float _half = 1;
    std::vector<glm::u8vec4> _coverage;  // as drawn, before the blur; empty until the first build
};

}  // namespace engine::render
