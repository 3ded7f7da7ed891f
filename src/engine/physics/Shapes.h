#pragma once

#include <array>
#include <optional>

#include <glm/glm.hpp>

#include "engine/physics/Bounds.h"
#include "engine/physics/Ray.h"

namespace engine::physics {

/// A box in world space with its own axes: a box collider after its object's rotation and scale.
struct OrientedBox {
    glm::vec3 center{0.0F};
    std::array<glm::vec3, 3> axes{glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)};  // unit length
    glm::vec3 half{0.5F};

    /// The box of local centre `center` and size `size` under the object matrix `toWorld`.
    static OrientedBox FromLocal(const glm::mat4& toWorld, glm::vec3 center, glm::vec3 size);
    Bounds WorldBounds() const;
    glm::vec3 ClosestPoint(glm::vec3 point) const;
};

struct Sphere {
    glm::vec3 center{0.0F};
    float radius = 0.5F;

    Bounds WorldBounds() const { return {center, glm::vec3(radius)}; }
};

/// Exact overlap of two solid shapes; touching counts.
bool Overlaps(const OrientedBox& a, const OrientedBox& b);
bool Overlaps(const OrientedBox& box, const Sphere& sphere);
bool Overlaps(const Sphere& a, const Sphere& b);

/// Distance along the ray (in units of the normalised direction) at which it enters the shape. A ray that starts
/// inside a shape does not hit it, as it never enters.
std::optional<float> Intersect(const Ray& ray, const OrientedBox& box);
std::optional<float> Intersect(const Ray& ray, const Sphere& sphere);

}  // namespace engine::physics
