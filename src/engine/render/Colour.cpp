/*
 * Turns hexadecimal colour text into three components, leaving the parsing to ParseColour and
 * dropping its fourth.
 */
#include "engine/render/Colour.h"

#include "engine/assets/Colour.h"

#include <stdexcept>
#include <string>

namespace engine::render {

glm::vec3 HexColour(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '#') {
        digits.remove_prefix(1);
    }
    // Only one '#' is dropped, so "##8DC056" still has seven characters and throws.
    std::optional<glm::vec4> colour = digits.size() == 6 ? ParseColour(digits) : std::nullopt;
    if (!colour) {
        throw std::invalid_argument("not a colour: \"" + std::string(text) + "\"");
    }
    return glm::vec3(*colour);
}

}  // namespace engine::render
