#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace core::formatting {

/// Rounds to the nearest whole number, an exact half going to the even neighbour. Written out rather than left to
/// the floating-point rounding mode, so that amounts read the same whatever state the mode was left in.
inline double RoundHalfEven(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    const double floor = std::floor(value);
    const double fraction = value - floor;  // exact for every finite double
    if (fraction > 0.5) {
        return floor + 1;
    }
    if (fraction < 0.5) {
        return floor;
    }
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

/// Rounds to the nearest whole number, an exact half going away from zero.
inline double RoundHalfAwayFromZero(double value) { return std::round(value); }

/// Converts to a 64-bit integer, saturating at the ends of its range; NaN gives 0.
inline std::int64_t SaturateToInt64(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double limit = 9223372036854775808.0;  // 2^63
    if (value >= limit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value < -limit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

}  // namespace core::formatting
