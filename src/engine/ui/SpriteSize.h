#pragma once

#include <optional>
#include <string_view>

#include <glm/glm.hpp>

namespace engine::ui {

/// The size a picture file declares: an SVG's width and height (or its view box), a PNG's header.
std::optional<glm::vec2> ReadSpriteSize(std::string_view bytes);

}  // namespace engine::ui
