#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "game/parameters/GlobalParameter.h"

namespace game::parameters {

/// The text a parameter value is stored as, the same on every device: "True" or "False", decimal digits, and for
/// fractions the shortest text that reads back to the same number, with a point ("1.5", "7200").
std::string ToText(const ParamValue& value);

/// Reads a stored value of the given kind. Besides the form above it reads a decimal comma ("1,5"), as records
/// written under some device settings hold it. Nothing for text that is not such a value, or an unknown kind.
std::optional<ParamValue> FromText(std::string_view text, std::type_index valueType);

}  // namespace game::parameters
