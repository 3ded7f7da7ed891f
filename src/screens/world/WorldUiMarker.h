#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace screens::world {

/// A point in the world where a floating piece of interface is meant to stand.
class WorldUiMarker : public engine::Component {
public:
    glm::vec3 Position() const { return GetTransform().Position(); }
};

}  // namespace screens::world
