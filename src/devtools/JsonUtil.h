#pragma once

#include <string>
#include <string_view>

namespace devtools {

/// The same JSON laid out for reading: one member or element a line, indented by two spaces a level. Text inside
/// strings is kept as it is. Throws `std::invalid_argument` when brackets or quotes do not match.
std::string JsonPrettify(std::string_view json);

}  // namespace devtools
