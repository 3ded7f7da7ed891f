#pragma once

#include <cstring>
#include <optional>
#include <type_traits>

namespace engine {

/// Whether two plain values hold the same bits. Caches that skip work when a value is set again as it was compare
/// this way, so that a negative zero or a NaN set over another value still counts as a change.
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// Two optional values are the same when both are empty or both hold the same bits.
template <class T>
bool SameBits(const std::optional<T>& a, const std::optional<T>& b) {
    return a.has_value() == b.has_value() && (!a || SameBits(*a, *b));
}

}  // namespace engine
