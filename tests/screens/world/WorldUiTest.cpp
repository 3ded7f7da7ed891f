/*
 * Checks how canvases standing in the world size, turn and place themselves against a camera. Each
 * test makes its canvases in the project scene, changes the camera or a followed object, and calls
 * LateUpdate by hand, as no frame is run here. The results are then read back from the canvas's
 * own transform.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "screens/world/WorldUi.h"
#include "support/SceneFixture.h"

namespace {

using screens::world::DistanceWorldUi;
using screens::world::WorldUi;

/// A camera turned to look down on the world, and canvases standing in it.
class WorldUiTest : public testing_support::SceneFixture {
protected:
    WorldUiTest() {
        camera.GetTransform().SetLocalEuler({50, 30, 0});
        camera.lens.orthographic = true;
    }

    template <class T>
    T& Canvas(glm::vec3 at) {
        engine::SceneObject& object = Project().CreateObject("Canvas");
        object.GetTransform().SetPosition(at);
        auto& canvas = object.AddComponent<T>();
        canvas.Construct(camera);
        return canvas;
    }

    static float Scale(const engine::Component& canvas) { return canvas.GetTransform().LocalScale().x; }

    engine::render::Camera& camera = Project().CreateObject("Camera").AddComponent<engine::render::Camera>();
};

TEST_F(WorldUiTest, TheCameraSizedCanvasGrowsWithTheOrthographicSizeUpToOne) {
    WorldUi& canvas = Canvas<WorldUi>(glm::vec3(0.0F));
    // The expected scale is the size over 20, capped at 1: 10 gives 0.5, while 30 would give 1.5
    // and stays at 1.
    for (auto [size, scale] : {std::pair{30.0F, 1.0F}, {20.0F, 1.0F}, {10.0F, 0.5F}, {4.0F, 0.2F}}) {
        camera.lens.orthographicSize = size;
        canvas.LateUpdate();
        EXPECT_FLOAT_EQ(Scale(canvas), scale) << "orthographic size " << size;
        // A quaternion and its negative are the same turn, so the dot product counts by its
        // absolute value.
        EXPECT_GT(std::abs(glm::dot(canvas.GetTransform().Rotation(), camera.GetTransform().Rotation())), 0.9999F);
    }
}

TEST_F(WorldUiTest, TheDistanceSizedCanvasStaysBetweenHalfAndOnePointOne) {
    camera.GetTransform().SetPosition(glm::vec3(0.0F));
    // The expected scale is the distance over 200, held to the range: 150 gives 0.75, and 99 would
    // give 0.495 but is raised to 0.5.
    for (auto [distance, scale] :
         {std::pair{0.0F, 0.5F}, {40.0F, 0.5F}, {99.0F, 0.5F}, {150.0F, 0.75F}, {220.0F, 1.1F}, {500.0F, 1.1F}}) {
        DistanceWorldUi& canvas = Canvas<DistanceWorldUi>({0, 0, distance});
        canvas.LateUpdate();
        EXPECT_NEAR(Scale(canvas), scale, 1e-5F) << distance << " units away";
    }
}

TEST_F(WorldUiTest, OnlyAskedToDoesTheDistanceSizedCanvasTurnWithTheCameraAndABoundOneKeepsItsOffset) {
    DistanceWorldUi& canvas = Canvas<DistanceWorldUi>({1, 2, 3});
    canvas.LateUpdate();
    EXPECT_EQ(canvas.GetTransform().Rotation(), glm::quat(1, 0, 0, 0));
    canvas.SetLookAtCamera();
    engine::SceneObject& cart = Project().CreateObject("Cart");
    cart.GetTransform().SetPosition({1, 0, 0});
    // Binding comes before the cart moves, so the offset kept is (1, 2, 3) - (1, 0, 0) = (0, 2,
    // 3); with the cart at (5, 0, 5) the canvas belongs at (5, 2, 8).
    canvas.Bind(cart);
    cart.GetTransform().SetPosition({5, 0, 5});
    canvas.LateUpdate();
    EXPECT_GT(std::abs(glm::dot(canvas.GetTransform().Rotation(), camera.GetTransform().Rotation())), 0.9999F);
    EXPECT_EQ(canvas.GetTransform().Position(), glm::vec3(5, 2, 8));
}

}  // namespace
