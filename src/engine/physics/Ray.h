#pragma once

#include <glm/glm.hpp>

namespace engine {

/// A half-line in world space: where a tap looks into the world, or where a query starts. The direction need not be
/// of unit length; queries normalise it.
struct Ray {
    glm::vec3 origin{0.0F};
    glm::vec3 direction{0.0F, 0.0F, 1.0F};

    glm::vec3 At(float distance) const { return origin + glm::normalize(direction) * distance; }
};

}  // namespace engine
