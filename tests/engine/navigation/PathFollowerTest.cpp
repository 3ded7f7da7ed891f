#include "engine/navigation/PathFollower.h"

#include <gtest/gtest.h>

namespace engine::navigation {
namespace {

// An L: 6 units along x, then 4 along z.
const std::vector<glm::vec3> Corner = {{0, 0, 0}, {6, 0, 0}, {6, 0, 4}};

TEST(PathFollowerTest, WalksAtConstantSpeedAndTurnsCornersWithinAStep) {
    PathFollower path;
    path.SetPath(Corner);
    glm::vec3 at = Corner.front();
    EXPECT_FLOAT_EQ(path.RemainingDistance(at), 10);
    for (int i = 0; i < 5; ++i) {
        at = path.Advance(at, 2, 0, 0.5F);
        EXPECT_NEAR(glm::length(path.Velocity()), 2, 1e-5) << "step " << i;
    }
    EXPECT_NEAR(at.x, 5, 1e-5);
    at = path.Advance(at, 2, 0, 1);  // one unit to the corner, one beyond it
    EXPECT_NEAR(glm::distance(at, glm::vec3(6, 0, 1)), 0, 1e-5);
    EXPECT_NEAR(path.Velocity().z, 2, 1e-5);  // heading along the new leg
    EXPECT_NEAR(path.RemainingDistance(at), 3, 1e-5);

    at = path.Advance(at, 2, 0, 10);  // overshooting the end stops on it
    EXPECT_EQ(at, Corner.back());
    EXPECT_NEAR(glm::length(path.Velocity()), 0.3, 1e-5);  // 3 units in a 10 s step
    at = path.Advance(at, 2, 0, 0.5F);
    EXPECT_EQ(at, Corner.back());
    EXPECT_EQ(path.Velocity(), glm::vec3(0));
}

TEST(PathFollowerTest, StopsTheStoppingDistanceShortAlongThePath) {
    PathFollower path;
    path.SetPath(Corner);
    glm::vec3 at = Corner.front();
    for (int i = 0; i < 100; ++i) {
        at = path.Advance(at, 3, 5, 0.1F);
    }
    // Five units short along the path is one unit before the corner, not five in a straight line from the end.
    EXPECT_NEAR(glm::distance(at, glm::vec3(5, 0, 0)), 0, 1e-4);
    EXPECT_NEAR(path.RemainingDistance(at), 5, 1e-4);
    EXPECT_EQ(path.Velocity(), glm::vec3(0));
}

}  // namespace
}  // namespace engine::navigation
