/*
 * Turns one random angle into a point by adding its cosine to x and its sine to z, scaled by the
 * radius; y stays the centre's.
 */
#include "core/extensions/VectorExtension.h"

#include <cmath>

namespace core::extensions {

glm::vec3 RandOnCircleXZ(const glm::vec3& center, float radius, engine::Random& random) {
    const float angle = random.Range(0.0f, 6.2831855f);
    return {center.x + std::cos(angle) * radius, center.y, center.z + std::sin(angle) * radius};
}

}  // namespace core::extensions
