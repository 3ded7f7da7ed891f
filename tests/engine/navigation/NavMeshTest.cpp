#include "engine/navigation/NavMesh.h"

#include <gtest/gtest.h>

namespace engine::navigation {
namespace {

float Length(const std::vector<glm::vec3>& path) {
    float total = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        total += glm::distance(path[i - 1], path[i]);
    }
    return total;
}

// A 20 x 20 yard around the origin with a 4 x 12 wall across its middle.
struct Yard {
    NavMeshInput input;
    NavMeshSettings settings;
    Bounds wall{{0, 1, 0}, {2, 1, 6}};

    Yard() { input.AddQuad({-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}); }
};

TEST(NavMeshTest, PathGoesAroundACarvedObstacle) {
    Yard yard;
    NavMesh open;
    ASSERT_TRUE(open.Build(yard.input, yard.settings));
    const std::optional<std::vector<glm::vec3>> straight = open.FindPath({-8, 0, 0}, {8, 0, 0});
    ASSERT_TRUE(straight);
    EXPECT_NEAR(Length(*straight), 16, 0.2);

    yard.input.obstacles.push_back(yard.wall);
    NavMesh walled;
    ASSERT_TRUE(walled.Build(yard.input, yard.settings));
    const std::optional<std::vector<glm::vec3>> around = walled.FindPath({-8, 0, 0}, {8, 0, 0});
    ASSERT_TRUE(around);
    EXPECT_GT(around->size(), 2U);
    EXPECT_NEAR(around->front().x, -8, 0.2);
    EXPECT_NEAR(around->back().x, 8, 0.2);
    // Around the end of the wall: at least the detour to z = 6 and back, and never through the wall or next to it.
    EXPECT_GT(Length(*around), 2 * std::sqrt(8.0F * 8.0F + 6.0F * 6.0F) - 0.5F);
    Bounds keepOut = yard.wall;
    keepOut.extents += glm::vec3(yard.settings.agentRadius * 0.5F, 0, yard.settings.agentRadius * 0.5F);
    for (std::size_t i = 1; i < around->size(); ++i) {
        for (int s = 0; s <= 20; ++s) {
            const glm::vec3 point = glm::mix((*around)[i - 1], (*around)[i], static_cast<float>(s) / 20.0F);
            EXPECT_FALSE(keepOut.Contains({point.x, 1, point.z})) << "leg " << i << " crosses the wall";
        }
    }
}

TEST(NavMeshTest, UnreachableDestinationEndsAtTheNearestReachablePoint) {
    Yard yard;
    // A second, separate yard far away: its ground cannot be reached from the first.
    yard.input.AddQuad({30, 0, -5}, {40, 0, -5}, {40, 0, 5}, {30, 0, 5});
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(yard.input, yard.settings));
    const std::optional<std::vector<glm::vec3>> path = mesh.FindPath({0, 0, 0}, {35, 0, 0});
    ASSERT_TRUE(path);
    EXPECT_LT(path->back().x, 10.01F);
    EXPECT_GT(path->back().x, 9.0F);  // the edge of the first yard, less the agent's radius

    EXPECT_FALSE(mesh.FindPath({0, 0, 0}, {0, 0, 60}));  // beyond the search extents of any ground
    EXPECT_FALSE(mesh.NearestPoint({0, 50, 0}));
}

TEST(NavMeshTest, NothingWalkableBuildsNoMesh) {
    NavMesh mesh;
    EXPECT_FALSE(mesh.Build({}, {}));
    EXPECT_FALSE(mesh.Ready());
    EXPECT_FALSE(mesh.FindPath({0, 0, 0}, {1, 0, 0}));
    // A quad given clockwise is still ground seen from above.
    NavMeshInput flipped;
    flipped.AddQuad({-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5});
    EXPECT_TRUE(mesh.Build(flipped, {}));
    EXPECT_TRUE(mesh.FindPath({-3, 0, 0}, {3, 0, 0}));
}

}  // namespace
}  // namespace engine::navigation
