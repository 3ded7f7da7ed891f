/*
 * Converts between hexadecimal colour text and float components, one pair of digits to a
 * component.
 */
#include "engine/assets/Colour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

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

std::optional<glm::vec4> ParseColour(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') {
        hex.remove_prefix(1);
    }
    // An even length also keeps `hex[i + 1]` below within bounds.
    if (hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    glm::vec4 colour{1.0F};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // "80" gives 8 * 16 + 0 = 128, stored as 128 / 255, about 0.502. With six digits the
        // fourth component keeps its initial 1.
        colour[static_cast<int>(i / 2)] = static_cast<float>(high * 16 + low) / 255.0F;
    }
    return colour;
}

std::string FormatColour(const glm::vec4& colour) {
    char text[9];
    // Clamping holds each component to two digits, so eight and the terminator fill `text`
    // exactly.
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F)); };
    std::snprintf(text, sizeof(text), "%02X%02X%02X%02X", byte(colour.x), byte(colour.y), byte(colour.z),
                  byte(colour.w));
    return text;
}

}  // namespace engine
