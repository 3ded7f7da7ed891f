/*
 * Pins the edge cases of two numeric helpers: a conversion from floating point to integer that
 * clamps at the target's limits, and a rounding that sends ties to the even neighbour.
 */
#include "engine/runtime/Cast.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(Cast, SaturatesInsteadOfOverflowing) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // The fraction is dropped toward zero on both sides, so -2.9 gives -2 and not -3.
    EXPECT_EQ(engine::SaturatingCast<std::int32_t>(2.9), 2);
    EXPECT_EQ(engine::SaturatingCast<std::int32_t>(-2.9), -2);
    EXPECT_EQ(engine::SaturatingCast<std::int32_t>(3e9), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(engine::SaturatingCast<std::int32_t>(-inf), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(engine::SaturatingCast<std::int32_t>(nan), 0);
    // The signed 64-bit limits lie near 9.22e18 either side of zero, so 9.3e18 is just past them.
    EXPECT_EQ(engine::SaturatingCast<std::int64_t>(9.3e18), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(engine::SaturatingCast<std::int64_t>(-9.3e18), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(engine::SaturatingCast<std::int64_t>(std::numeric_limits<double>::max()),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(engine::SaturatingCast<std::uint32_t>(-1.0), 0u);
    EXPECT_EQ(engine::SaturatingCast<std::uint32_t>(inf), std::numeric_limits<std::uint32_t>::max());
}

TEST(Cast, RoundsHalvesToEven) {
    // Each pair is an input and its expected result. Zeros compare equal whatever their sign, so
    // either zero passes for -0.5; 1e300 is already whole and far beyond any 64-bit integer.
    const double cases[][2] = {{0.5, 0},   {1.5, 2},       {2.5, 2},       {-0.5, -0}, {-1.5, -2},
                               {-2.5, -2}, {2.4999999, 2}, {2.5000001, 3}, {-2.6, -3}, {1e300, 1e300}};
    for (const auto& c : cases) {
        EXPECT_EQ(engine::RoundHalfEven(c[0]), c[1]) << c[0];
    }
    EXPECT_EQ(engine::RoundHalfEven(0.5f), 0.0f);
    EXPECT_EQ(engine::RoundHalfEven(3.5f), 4.0f);
    EXPECT_EQ(engine::RoundHalfEven(-3.5f), -4.0f);
}

}  // namespace
