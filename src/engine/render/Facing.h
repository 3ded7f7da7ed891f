#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine::render {

/// Where a view-projection sees from, in homogeneous world coordinates: the eye's position with w = 1 scaled by a
/// factor (w 0 for an orthographic view, the direction it looks from). Its sign is such that a triangle's plane
/// (n, -n.p0), n the cross of its edges p1 - p0 and p2 - p0, has a positive dot product with it exactly when the
/// triangle winds counter-clockwise on the screen, that is when it faces the camera.
glm::vec4 ViewPoint(const glm::mat4& viewProjection);

/// A view point as a model placed by `transform` sees it: in the model's own space, with the sign that keeps the
/// rule above for the model's own triangles, and how much wider the margin must be there for the one in world space
/// to hold. `usable` is false when the transform cannot be inverted (a model scaled to nothing).
struct LocalView {
    glm::vec4 point{0.0F};
    float margin = 0.0F;
    bool usable = false;
};
LocalView LocalViewOf(const glm::vec4& viewPoint, const glm::mat4& transform, float margin);

/// The cosine of the angle between a triangle's normal and the way to the eye below which a triangle is dropped:
/// wide enough that the rasteriser, however it rounds the corners, would have culled it as facing away too.
constexpr float BackFaceMargin = 0.02F;

/// Appends, as indices `base + i` in their order, the triangles of `vertices[first, first + count)` that may face
/// one of `views` (a triangle is kept unless it faces away from every one by more than the margin). What the
/// indices draw with back faces culled is what the whole run draws: the dropped ones would have been culled.
void AppendFacing(const std::vector<MeshVertex>& vertices, int first, int count, const std::vector<LocalView>& views,
                  std::uint32_t base, std::vector<std::uint32_t>& out);

}  // namespace engine::render
