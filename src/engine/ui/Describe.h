#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/assets/Fields.h"

namespace engine::ui {

/// Interface values as they stand in scene files and templates: a vector as `{"x": .., "y": ..}`, a colour as a
/// hex string ("4A2438", "FFFFFF80"). Kept beside the interface so that its files read the same everywhere.
void DescribeVec2(Fields& fields, std::string_view name, glm::vec2& value);
void DescribeColour(Fields& fields, std::string_view name, glm::vec4& colour);

/// "RRGGBB" or "RRGGBBAA", with or without a leading '#', as straight RGBA in 0..1; nullopt for anything else.
std::optional<glm::vec4> ParseColour(std::string_view hex);
/// Always "RRGGBBAA".
std::string FormatColour(const glm::vec4& colour);
/// A colour from a 0xRRGGBB literal, opaque unless told.
glm::vec4 Rgb(std::uint32_t rgb, float alpha = 1.0F);

}  // namespace engine::ui
