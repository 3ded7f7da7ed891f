#pragma once

#include <string_view>

#include <glm/glm.hpp>

namespace engine::render {

/// Reads a colour written as six hexadecimal digits ("8DC056", with or without a leading '#') into linear 0..1
/// components. Throws `std::invalid_argument` naming the text when it is anything else.
glm::vec3 HexColour(std::string_view text);

}  // namespace engine::render
