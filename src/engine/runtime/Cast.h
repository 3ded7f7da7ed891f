#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace engine {

/// The one way from floating point to an integer: truncates toward zero like a plain cast, but a value beyond the
/// type's range gives its nearest limit and NaN gives 0, where a plain cast would be undefined.
template <std::integral Int>
Int SaturatingCast(double value) {
    if (std::isnan(value)) {
        return Int{0};
    }
    // Each limit is exact as a double or rounds up to the next power of two, past every value that still fits.
    constexpr double upper = static_cast<double>(std::numeric_limits<Int>::max());
    constexpr double lower = static_cast<double>(std::numeric_limits<Int>::min());
    if (value >= upper) {
        return std::numeric_limits<Int>::max();
    }
    if (value <= lower) {
        return std::numeric_limits<Int>::min();
    }
    return static_cast<Int>(value);
}

/// Rounds to the nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4), whatever the
/// floating-point environment's rounding mode.
template <std::floating_point F>
F RoundHalfEven(F value) {
    if (!std::isfinite(value)) {
        return value;
    }
    const F floor = std::floor(value);
    const F fraction = value - floor;  // exact for every finite value
    if (fraction > F(0.5)) {
        return floor + F(1);
    }
    if (fraction < F(0.5)) {
        return floor;
    }
    return std::fmod(floor, F(2)) == F(0) ? floor : floor + F(1);
}

}  // namespace engine
