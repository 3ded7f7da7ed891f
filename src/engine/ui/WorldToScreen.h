#pragma once

#include <glm/glm.hpp>

namespace engine::ui {

/// Where a world point shows on the screen, through a camera's view-projection matrix: x and y in pixels from the
/// bottom left (y up, as input reports touches), z the point's depth in front of the camera (clip w; zero or less
/// means behind it, where x and y mean nothing).
glm::vec3 WorldToScreen(const glm::mat4& viewProjection, glm::vec3 world, glm::vec2 screenSize);

}  // namespace engine::ui
