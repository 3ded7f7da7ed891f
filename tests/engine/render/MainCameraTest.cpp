/*
 * Grows, switches and tears down one small scene, asking for the main camera after each change.
 * The steps build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "support/SceneFixture.h"

namespace engine::render {
namespace {

using testing_support::SceneFixture;

class MainCamera : public SceneFixture {};

// The main camera is the first one switched on in a depth-first walk, whatever order the cameras came on in.
TEST_F(MainCamera, IsTheFirstSwitchedOnInADepthFirstWalk) {
    EXPECT_EQ(FindMainCamera(scenes), nullptr);
    // Made before the other root, so anything under it is walked first, even a camera added later.
    SceneObject& holder = Project().CreateObject("holder");
    SceneObject& later = Project().CreateObject("later");
    Camera& second = later.AddComponent<Camera>();
    EXPECT_EQ(FindMainCamera(scenes), &second);

    SceneObject& child = Project().CreateObject("child", &holder.GetTransform());
    SceneObject& grandchild = Project().CreateObject("grandchild", &child.GetTransform());
    Camera& deep = grandchild.AddComponent<Camera>();
    EXPECT_EQ(FindMainCamera(scenes), &deep);
    Camera& parent = child.AddComponent<Camera>();
    EXPECT_EQ(FindMainCamera(scenes), &parent) << "an object comes before its children";
    Camera& beside = child.AddComponent<Camera>();
    EXPECT_EQ(FindMainCamera(scenes), &parent) << "components in the order they were added";

    parent.SetEnabled(false);
    // The next camera on the same object wins before the walk goes down to the grandchild.
    EXPECT_EQ(FindMainCamera(scenes), &beside);
    beside.SetEnabled(false);
    EXPECT_EQ(FindMainCamera(scenes), &deep);
    // Switching off the root hides the grandchild's camera too, though that camera is itself still
    // enabled.
    holder.SetActive(false);
    EXPECT_EQ(FindMainCamera(scenes), &second);
    holder.SetActive(true);
    parent.SetEnabled(true);
    EXPECT_EQ(FindMainCamera(scenes), &parent);

    holder.Destroy();
    // Destruction is followed by a frame before the camera is looked up again.
    Frame();
    EXPECT_EQ(FindMainCamera(scenes), &second);
    later.Destroy();
    Frame();
    EXPECT_EQ(FindMainCamera(scenes), nullptr);
}

}  // namespace
}  // namespace engine::render
