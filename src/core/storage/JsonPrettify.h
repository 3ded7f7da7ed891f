#pragma once

#include <string>
#include <string_view>

namespace core::storage {

/// The same JSON laid out for reading: one member or element a line, indented by two spaces a level, an empty
/// object or array kept on its line. Text inside strings is kept as it is, escapes included. Throws
/// `std::invalid_argument` when brackets or quotes do not match.
std::string JsonPrettify(std::string_view json);

}  // namespace core::storage
