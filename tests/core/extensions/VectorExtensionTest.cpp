/*
 * Draws 200 points from a seeded generator and checks that each keeps the centre's height and lies
 * 1.5 units from it, with points falling on both sides in x.
 */
#include "core/extensions/VectorExtension.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(VectorExtension, PointsLieOnTheHorizontalCircleAroundTheCentre) {
    engine::Random random(11);
    const glm::vec3 centre(2, 5, -3);
    bool left = false;
    bool right = false;
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 p = core::extensions::RandOnCircleXZ(centre, 1.5f, random);
        EXPECT_EQ(p.y, 5);
        EXPECT_NEAR(std::hypot(p.x - centre.x, p.z - centre.z), 1.5f, 1e-5f);
        left |= p.x < centre.x;
        right |= p.x > centre.x;
    }
    EXPECT_TRUE(left && right);
}

}  // namespace
