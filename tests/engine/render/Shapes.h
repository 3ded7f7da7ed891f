#pragma once

#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/render/Model.h"

namespace testing_support {

/// One shape of a model, as the render tests' small scenes put them together: its kind, its size, its colour and
/// where it stands in the model.
inline engine::render::Shape MakeShape(std::string kind, glm::vec3 size, std::string colour = "FFFFFF",
                                       glm::vec3 position = glm::vec3(0.0F)) {
    engine::render::Shape shape;
    shape.kind = std::move(kind);
    shape.size = size;
    shape.colour = std::move(colour);
    shape.position = position;
    return shape;
}

}  // namespace testing_support
