#pragma once

#include <glm/vec3.hpp>

#include "engine/runtime/Random.h"

namespace core::extensions {

/// A random point on the horizontal circle of `radius` around `center`, at an angle drawn uniformly from 0 to 2π;
/// field workers pick their places around a bush this way. Single precision throughout.
glm::vec3 RandOnCircleXZ(const glm::vec3& center, float radius, engine::Random& random);

}  // namespace core::extensions
