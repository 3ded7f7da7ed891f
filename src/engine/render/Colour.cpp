#include "engine/render/Colour.h"

#include <stdexcept>
#include <string>

namespace engine::render {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

glm::vec3 HexColour(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '#') {
        digits.remove_prefix(1);
    }
    if (digits.size() != 6) {
        throw std::invalid_argument("not a colour: \"" + std::string(text) + "\"");
    }
    glm::vec3 colour{0.0F};
    for (int channel = 0; channel < 3; ++channel) {
        const int high = HexDigit(digits[static_cast<std::size_t>(channel) * 2]);
        const int low = HexDigit(digits[static_cast<std::size_t>(channel) * 2 + 1]);
        if (high < 0 || low < 0) {
            throw std::invalid_argument("not a colour: \"" + std::string(text) + "\"");
        }
        colour[channel] = static_cast<float>(high * 16 + low) / 255.0F;
    }
    return colour;
}

}  // namespace engine::render
