#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/assets/Colour.h"

#include "engine/assets/Fields.h"

namespace engine::ui {

/// Interface values as they stand in scene files and templates: a vector as an array (`[x, y]`), a colour as a
/// hex string ("4A2438", "FFFFFF80").
void DescribeVec2(Fields& fields, std::string_view name, glm::vec2& value);
void DescribeColour(Fields& fields, std::string_view name, glm::vec4& colour);

using engine::FormatColour;
using engine::ParseColour;
/// A colour from a 0xRRGGBB literal, opaque unless told.
glm::vec4 Rgb(std::uint32_t rgb, float alpha = 1.0F);

}  // namespace engine::ui
