#pragma once

#include <glm/glm.hpp>

namespace engine {

/// An axis-aligned box in world space, as a centre and half sizes. What a collider occupies, rounded out to the
/// axes: cheap to compare, so overlaps are tried on these before the exact shapes.
struct Bounds {
    glm::vec3 center{0.0F};
    glm::vec3 extents{0.0F};

    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    glm::vec3 Size() const { return extents * 2.0F; }

    bool Contains(glm::vec3 point) const {
        const glm::vec3 d = glm::abs(point - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    /// Touching boxes intersect.
    bool Intersects(const Bounds& other) const {
        const glm::vec3 d = glm::abs(other.center - center);
        const glm::vec3 reach = extents + other.extents;
        return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
    }

    static Bounds FromMinMax(glm::vec3 min, glm::vec3 max) { return {(min + max) * 0.5F, (max - min) * 0.5F}; }
};

}  // namespace engine
