#include "engine/physics/Shapes.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::physics {
namespace {

glm::mat4 Pose(glm::vec3 position, float yawDegrees, glm::vec3 scale = glm::vec3(1.0F)) {
    glm::mat4 m = glm::translate(glm::mat4(1.0F), position);
    m = glm::rotate(m, glm::radians(yawDegrees), glm::vec3(0, 1, 0));
    return glm::scale(m, scale);
}

TEST(ShapesTest, BoxBoundsFollowRotationAndScale) {
    // A 2x1x1 box turned a quarter about y and scaled twice along its local x reaches 2 units along world z.
    const OrientedBox box = OrientedBox::FromLocal(Pose({10, 0, 0}, 90, {2, 1, 1}), {0.5F, 0, 0}, {2, 1, 1});
    const Bounds bounds = box.WorldBounds();
    EXPECT_NEAR(bounds.center.x, 10, 1e-5);
    EXPECT_NEAR(bounds.center.z, -1, 1e-5);  // the local centre offset turned with the box
    EXPECT_NEAR(bounds.extents.x, 0.5, 1e-5);
    EXPECT_NEAR(bounds.extents.y, 0.5, 1e-5);
    EXPECT_NEAR(bounds.extents.z, 2, 1e-5);
}

TEST(ShapesTest, OverlapsOfRotatedBoxesAndSpheres) {
    const OrientedBox axisBox = OrientedBox::FromLocal(glm::mat4(1.0F), {0, 0, 0}, {2, 2, 2});
    // Turned 45 degrees and set off diagonally, a box's bounds reach over the first box's corner while its slanted
    // face passes beside it (x + z = 2.99 against the corner's 2), until it comes closer.
    const OrientedBox diamondFar = OrientedBox::FromLocal(Pose({2.2F, 0, 2.2F}, 45), {0, 0, 0}, {2, 2, 2});
    const OrientedBox diamondNear = OrientedBox::FromLocal(Pose({1.4F, 0, 1.4F}, 45), {0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(axisBox.WorldBounds().Intersects(diamondFar.WorldBounds()));
    EXPECT_FALSE(Overlaps(axisBox, diamondFar));
    EXPECT_TRUE(Overlaps(axisBox, diamondNear));

    // Near a box's corner a sphere must reach the corner itself, not just the faces' planes.
    EXPECT_FALSE(Overlaps(axisBox, Sphere{{1.5F, 1.5F, 1.5F}, 0.8F}));
    EXPECT_TRUE(Overlaps(axisBox, Sphere{{1.5F, 1.5F, 1.5F}, 0.9F}));
    EXPECT_TRUE(Overlaps(Sphere{{0, 0, 0}, 1}, Sphere{{2, 0, 0}, 1}));  // touching counts
    EXPECT_FALSE(Overlaps(Sphere{{0, 0, 0}, 1}, Sphere{{2.01F, 0, 0}, 1}));
}

TEST(ShapesTest, RayEntersAtTheNearFace) {
    const OrientedBox box = OrientedBox::FromLocal(Pose({0, 0, 10}, 30), {0, 0, 0}, {2, 2, 2});
    const Ray ray{{0, 0, 0}, {0, 0, 2}};  // not of unit length: distances are still in world units
    const std::optional<float> hit = Intersect(ray, box);
    ASSERT_TRUE(hit);
    // The face turned 30 degrees is met where z = 10 - 1 / cos(30).
    EXPECT_NEAR(*hit, 10 - 1 / std::cos(glm::radians(30.0F)), 1e-4);

    EXPECT_FALSE(Intersect(Ray{{0, 0, 0}, {0, 0, -1}}, box));  // pointing away
    EXPECT_FALSE(Intersect(Ray{{0, 0, 10}, {0, 0, 1}}, box));  // starting inside
    EXPECT_FALSE(Intersect(Ray{{0, 5, 0}, {0, 0, 1}}, box));   // passing above

    const std::optional<float> ball = Intersect(Ray{{0, 0, 0}, {1, 0, 0}}, Sphere{{5, 0, 0}, 1});
    ASSERT_TRUE(ball);
    EXPECT_NEAR(*ball, 4, 1e-5);
    EXPECT_FALSE(Intersect(Ray{{0, 0, 0}, {-1, 0, 0}}, Sphere{{5, 0, 0}, 1}));
    EXPECT_FALSE(Intersect(Ray{{5, 0, 0}, {1, 0, 0}}, Sphere{{5, 0, 0}, 1}));
}

}  // namespace
}  // namespace engine::physics
