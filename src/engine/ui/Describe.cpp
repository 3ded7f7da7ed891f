/*
 * Converts interface values to and from their form in described fields, colours going through text
 * in both directions.
 */
#include "engine/ui/Describe.h"

#include "engine/assets/GlmFields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace engine::ui {

void DescribeVec2(Fields& fields, std::string_view name, glm::vec2& value) { Field(fields, name, value); }

void DescribeColour(Fields& fields, std::string_view name, glm::vec4& colour) {
    std::string text = fields.Reading() ? std::string() : FormatColour(colour);
    fields(name, text);
    // Text still empty after reading leaves the colour as it was; text that does not parse throws,
    // naming the field.
    if (fields.Reading() && !text.empty()) {
        auto parsed = ParseColour(text);
        if (!parsed) {
            throw std::runtime_error(std::string(name) + ": not a colour: \"" + text + "\"");
        }
        colour = *parsed;
    }
}

glm::vec4 Rgb(std::uint32_t rgb, float alpha) {
    // 0xFF8000 gives (1, 0.502, 0); bits above the low 24 are ignored.
    return {static_cast<float>((rgb >> 16U) & 0xFFU) / 255.0F, static_cast<float>((rgb >> 8U) & 0xFFU) / 255.0F,
            static_cast<float>(rgb & 0xFFU) / 255.0F, alpha};
}

}  // namespace engine::ui
