/*
 * Checks a normal quantile function against reference values, by rounding, and at its limits:
 * infinities at 0 and 1, the mean itself for a zero deviation, and std::invalid_argument for bad
 * input.
 */
#include "game/lootboxes/NormsInv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

using game::lootboxes::NormsInv;

TEST(NormsInv, QuantilesOfTheCentreAndBothTailsMatchTheTables) {
    const struct {
        double p, expected;
    } cases[] = {{0.5, 0.0},
                 {0.975, 1.959963984540054},
                 {0.025, -1.959963984540054},
                 {0.9, 1.2815515655446004},
                 {1e-10, -6.361340902404056},
                 {1e-300, -37.0470962993612}};
    for (const auto& c : cases) {
        // The tolerance is absolute up to an expected size of 1 and relative beyond it, so 0.5 is
        // held to 1e-12 and 1e-300 to about 3.7e-11.
        EXPECT_NEAR(NormsInv(c.p, 0, 1), c.expected, 1e-12 * std::max(1.0, std::abs(c.expected))) << c.p;
    }
    EXPECT_NEAR(NormsInv(0.975, 35, 5), 35 + 5 * 1.959963984540054, 1e-11);
}

TEST(NormsInv, TheChestRangeRoundsToTwentyThreeToFortySeven) {
    // The quantile lies about 2.326 deviations from the mean: 35 - 11.63 = 23.37 here, and 46.63
    // at 0.99.
    EXPECT_EQ(std::nearbyint(NormsInv(0.01, 35, 5)), 23);
    EXPECT_EQ(std::nearbyint(NormsInv(0.99, 35, 5)), 47);
}

TEST(NormsInv, EndsAndBadArgumentsFollowTheirRules) {
    EXPECT_EQ(NormsInv(0, 35, 5), -INFINITY);
    EXPECT_EQ(NormsInv(1, 35, 5), INFINITY);
    EXPECT_EQ(NormsInv(0.3, 35, 0), 35);
    for (double p : {-0.1, 1.1}) {
        try {
            NormsInv(p, 0, 1);
            ADD_FAILURE() << p;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), "The probality p must be bigger than 0 and smaller than 1");
        }
    }
    EXPECT_THROW(NormsInv(0.5, 0, -1), std::invalid_argument);
}

}  // namespace
