/*
 * Checks that the camera turns world points into screen points and screen points back into rays
 * consistently, for both lens kinds. The tests share one view, a 540 by 960 portrait orbiting a
 * ground point, so expected values follow from its target, pitch and distance.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"

namespace engine::render {
namespace {

// Drops a perpendicular from the point to the ray. The dot product is a length only for a unit
// direction, which the caller checks first. Points behind the origin are measured to the extended
// line.
float DistanceToRay(const Ray& ray, glm::vec3 point) {
    const glm::vec3 along = ray.origin + ray.direction * glm::dot(point - ray.origin, ray.direction);
    return glm::length(point - along);
}

CameraView Estate(bool orthographic) {
    CameraView view;
    view.lens.orthographic = orthographic;
    view.lens.fieldOfView = 20;
    view.lens.orthographicSize = 30;
    view.lens.nearClip = 100;
    view.lens.farClip = 300;
    view.viewport = {540, 960};
    view.cameraToWorld = OrbitPose({-0.9F, 0, -2.6F}, 30, 46, 192);
    return view;
}

TEST(Camera, ScreenPointsAndRaysAgreeBothWays) {
    for (const bool orthographic : {false, true}) {
        const CameraView view = Estate(orthographic);
        for (const glm::vec3 world : {glm::vec3(-0.9F, 0, -2.6F), glm::vec3(10, 0, 5), glm::vec3(-8, 6, -20)}) {
            const glm::vec3 screen = view.WorldToScreenPoint(world);
            // Screen z is distance along the view direction in world units, not a normalised
            // depth.
            EXPECT_NEAR(screen.z, glm::dot(world - view.Position(), view.Forward()), 1e-2F);
            const Ray ray = view.ScreenPointToRay(glm::vec2(screen));
            EXPECT_NEAR(glm::length(ray.direction), 1.0F, 1e-5F);
            EXPECT_LT(DistanceToRay(ray, world), 1e-2F) << "orthographic " << orthographic;
        }
    }
}

TEST(Camera, EstateCameraLooksAtItsTargetFromAbove) {
    const CameraView view = Estate(false);
    const glm::vec3 centre = view.WorldToScreenPoint({-0.9F, 0, -2.6F});
    EXPECT_NEAR(centre.x, 270, 1e-2F);
    EXPECT_NEAR(centre.y, 480, 1e-2F);
    EXPECT_NEAR(centre.z, 192, 1e-2F);
    // Screen y runs up: a point further from the viewer on the ground shows higher.
    EXPECT_GT(view.WorldToScreenPoint({-0.9F, 0, -30}).y, centre.y);
    const Ray down = view.ScreenPointToRay({270, 480});
    // The centre ray falls at the orbit's own pitch, so its y is minus the sine of 46 degrees.
    EXPECT_NEAR(glm::degrees(std::asin(-down.direction.y)), 46, 1e-3F);
}

TEST(Camera, OrthographicRaysAreParallelAndSizeIsKeptInEitherMode) {
    const CameraView view = Estate(true);
    const Ray a = view.ScreenPointToRay({0, 0});
    // Opposite corners: the origins lie 33.75 across and 60 up from each other, about 68.8 apart.
    const Ray b = view.ScreenPointToRay({540, 960});
    EXPECT_NEAR(glm::dot(a.direction, b.direction), 1.0F, 1e-5F);
    // The visible height is twice the orthographic size.
    EXPECT_NEAR(glm::length(b.origin - a.origin), glm::length(glm::vec2(60.0F * 540 / 960, 60.0F)), 1e-2F);
    Lens lens;
    lens.orthographicSize = 7;
    EXPECT_EQ(lens.orthographicSize, 7);
    lens.orthographic = true;
    EXPECT_EQ(lens.orthographicSize, 7);
}

}  // namespace
}  // namespace engine::render
