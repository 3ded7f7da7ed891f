/*
 * Builds world-space boxes and answers overlap and ray queries for boxes and balls. A box is a
 * centre with three axes and a half length along each, so its tests work by projecting onto axes
 * with dot products. Overlap tests compare with reaches inclusively, while ray tests give the
 * distance of entry or nothing.
 */
#include "engine/physics/Shapes.h"

#include <cmath>
#include <limits>

namespace engine::physics {

namespace {
constexpr float Epsilon = 1e-6F;
}

OrientedBox OrientedBox::FromLocal(const glm::mat4& toWorld, glm::vec3 center, glm::vec3 size) {
    OrientedBox box;
    box.center = glm::vec3(toWorld * glm::vec4(center, 1.0F));
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 column(toWorld[i]);
        const float length = glm::length(column);
        // The scale moves from the axis into the half length: a size of 2 under a scale of 3 gives
        // a unit axis and a half of 3. A column of almost no length becomes a zero axis instead of
        // being divided by it.
        box.axes[static_cast<std::size_t>(i)] = length > Epsilon ? column / length : glm::vec3(0.0F);
        box.half[i] = std::abs(size[i]) * 0.5F * length;
    }
    return box;
}

Bounds OrientedBox::WorldBounds() const {
    glm::vec3 extents(0.0F);
    for (int i = 0; i < 3; ++i) {
        // A cube of half 1 turned 45 degrees about y reaches 0.707 + 0.707, about 1.414, along x.
        extents += glm::abs(axes[static_cast<std::size_t>(i)]) * half[i];
    }
    return {center, extents};
}

glm::vec3 OrientedBox::ClosestPoint(glm::vec3 point) const {
    const glm::vec3 d = point - center;
    glm::vec3 result = center;
    for (int i = 0; i < 3; ++i) {
        const glm::vec3& axis = axes[static_cast<std::size_t>(i)];
        // With a half of 1, an offset of 3 along the axis is cut to 1. A point inside is cut on no
        // axis and comes back as itself, up to rounding, so a ball centred in the box overlaps it.
        result += axis * glm::clamp(glm::dot(d, axis), -half[i], half[i]);
    }
    return result;
}

bool Overlaps(const OrientedBox& a, const OrientedBox& b) {
    // Separating axes: the three face normals of each box and the nine cross products of their edges.
    std::array<glm::vec3, 15> candidates{};
    std::size_t count = 0;
    for (const glm::vec3& axis : a.axes) {
        candidates[count++] = axis;
    }
    for (const glm::vec3& axis : b.axes) {
        candidates[count++] = axis;
    }
    for (const glm::vec3& u : a.axes) {
        for (const glm::vec3& v : b.axes) {
            candidates[count++] = glm::cross(u, v);
        }
    }
    const glm::vec3 between = b.center - a.center;
    for (const glm::vec3& axis : candidates) {
        // The projections on such an axis would be little more than rounding, which must not pass
        // for a gap.
        if (glm::dot(axis, axis) < Epsilon) {
            continue;  // parallel edges: covered by the face normals
        }
        float reachA = 0;
        float reachB = 0;
        for (int i = 0; i < 3; ++i) {
            reachA += a.half[i] * std::abs(glm::dot(a.axes[static_cast<std::size_t>(i)], axis));
            reachB += b.half[i] * std::abs(glm::dot(b.axes[static_cast<std::size_t>(i)], axis));
        }
        // The axis need not be of unit length, as both sides grow with it alike. Unit cubes with
        // centres 1 apart compare 1 with 0.5 + 0.5 and so still touch.
        if (std::abs(glm::dot(between, axis)) > reachA + reachB) {
            return false;
        }
    }
    return true;
}

bool Overlaps(const OrientedBox& box, const Sphere& sphere) {
    const glm::vec3 d = box.ClosestPoint(sphere.center) - sphere.center;
    return glm::dot(d, d) <= sphere.radius * sphere.radius;
}

bool Overlaps(const Sphere& a, const Sphere& b) {
    const glm::vec3 d = a.center - b.center;
    const float reach = a.radius + b.radius;
    return glm::dot(d, d) <= reach * reach;
}

std::optional<float> Intersect(const Ray& ray, const OrientedBox& box) {
    const float length = glm::length(ray.direction);
    if (length < Epsilon) {
        return std::nullopt;
    }
    const glm::vec3 direction = ray.direction / length;
    const glm::vec3 offset = ray.origin - box.center;
    // The ray is inside the box while it is between all three pairs of faces, so the latest entry
    // and the earliest exit count. From x = -5 towards a box of half 1 at the origin, x gives 4
    // and 6, and the ray enters at 4.
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        const glm::vec3& axis = box.axes[static_cast<std::size_t>(i)];
        const float start = glm::dot(offset, axis);
        const float speed = glm::dot(direction, axis);
        // Running along these faces, the ray is between them for its whole length or not at all.
        if (std::abs(speed) < Epsilon) {
            if (std::abs(start) > box.half[i]) {
                return std::nullopt;
            }
            continue;
        }
        float t0 = (-box.half[i] - start) / speed;
        float t1 = (box.half[i] - start) / speed;
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) {
            return std::nullopt;
        }
    }
    // The entry lies behind the origin: the ray starts inside, or the box is behind it.
    if (enter < 0) {
        return std::nullopt;
    }
    return enter;
}

std::optional<float> Intersect(const Ray& ray, const Sphere& sphere) {
    const float length = glm::length(ray.direction);
    if (length < Epsilon) {
        return std::nullopt;
    }
    const glm::vec3 direction = ray.direction / length;
    const glm::vec3 offset = ray.origin - sphere.center;
    const float b = glm::dot(offset, direction);
    const float c = glm::dot(offset, offset) - sphere.radius * sphere.radius;
    if (c < 0) {
        return std::nullopt;  // starts inside
    }
    // The distance t solves t² + 2bt + c = 0, and the smaller root is the entry. From 5 away,
    // straight at a ball of radius 1, b is -5 and c is 24, so the root is 5 - 1 = 4. A positive b
    // points away from the centre.
    const float discriminant = b * b - c;
    if (discriminant < 0 || b > 0) {
        return std::nullopt;
    }
    return -b - std::sqrt(discriminant);
}

}  // namespace engine::physics
