#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

/// Colours as content files write them: "RRGGBB" or "RRGGBBAA" in hexadecimal, with or without a leading '#', read
/// into 0..1 components (alpha 1 when not given). Nothing when the text is anything else.
std::optional<glm::vec4> ParseColour(std::string_view hex);
/// The "RRGGBBAA" text of a colour.
std::string FormatColour(const glm::vec4& colour);

}  // namespace engine
