#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine::render {

/// The six planes of a view-projection, for throwing away boxes that cannot be seen.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection) {
        const glm::mat4 m = glm::transpose(viewProjection);
        _planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    }

    /// False only when the box lies wholly outside one plane.
    bool MayContain(const Bounds& box) const {
        for (const glm::vec4& plane : _planes) {
            const glm::vec3 far{plane.x >= 0 ? box.max.x : box.min.x, plane.y >= 0 ? box.max.y : box.min.y,
                                plane.z >= 0 ? box.max.z : box.min.z};
            if (glm::dot(glm::vec3(plane), far) + plane.w < 0) {
                return false;
            }
        }
        return true;
    }

private:
    std::array<glm::vec4, 6> _planes;
};

}  // namespace engine::render
