/*
 * Fixes the contract of the random generator: a seed alone decides the sequence, integer ranges
 * leave out their upper bound, and float ranges may reach both ends. The bounds are checked over
 * 2000 draws from a fixed seed, so a run gives the same result each time.
 */
#include "engine/runtime/Random.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

TEST(Random, SameSeedGivesTheSameSequenceOnEveryMachine) {
    engine::Random a(42);
    engine::Random b(42);
    engine::Random c(43);
    std::vector<std::uint32_t> first;
    bool differs = false;
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t value = a.Next();
        first.push_back(value);
        EXPECT_EQ(value, b.Next());
        differs = differs || value != c.Next();
    }
    EXPECT_TRUE(differs);
    // Pinned: any change to the generator or its seeding changes every saved game's future.
    EXPECT_EQ(first[0], 0xe6c71559u);
    EXPECT_EQ(first[1], 0x13b69ac9u);
    EXPECT_EQ(first[2], 0x879006cbu);

    // Seeding again restarts the sequence, whatever was drawn before.
    a.Seed(42);
    EXPECT_EQ(a.Next(), first[0]);
}

TEST(Random, IntegerRangeExcludesTheUpperBound) {
    engine::Random random(7);
    bool sawMin = false;
    bool sawLast = false;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        sawMin = sawMin || value == -2;
        sawLast = sawLast || value == 2;
    }
    EXPECT_TRUE(sawMin && sawLast);
    // An empty or reversed range gives back its lower bound.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 1), 5);
    // The width of this range, 4294967295, does not fit in an int, so it must not be worked out in
    // int arithmetic.
    const int wide = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    engine::Random random(9);
    for (int i = 0; i < 2000; ++i) {
        const float value = random.Range(-1.5f, 2.5f);
        ASSERT_GE(value, -1.5f);
        ASSERT_LE(value, 2.5f);
        const float unit = random.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
}

}  // namespace
