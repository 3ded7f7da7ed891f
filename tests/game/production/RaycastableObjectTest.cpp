#include <gtest/gtest.h>

#include "core/support/TouchWorld.h"
#include "game/RegisterTypes.h"

namespace {

/// A sign in the world that carries nothing tappable of its own besides the marker that scene files give it.
class RaycastableObjectTest : public core::test::TouchWorld {};

TEST_F(RaycastableObjectTest, AnObjectMarkedInContentIsTappedAndWithoutTheMarkIsNot) {
    engine::TypeRegistry& types = engine.Services().types;
    game::RegisterTypes(types);
    engine::SceneObject& sign = World().CreateObject("Sign");
    sign.GetTransform().SetPosition({-0.6F, 0.5F, -1.5F});
    sign.AddComponent<engine::BoxCollider>().SetSize({0.5F, 1, 0.5F});
    Frame();
    const glm::vec2 at = ScreenOf(sign.GetTransform().Position());
    Tap(at);
    EXPECT_EQ(tapped, std::vector<engine::SceneObject*>{});

    sign.AddComponent(types.Create<engine::Component>("RaycastableObject"));
    Frame();
    Tap(at);
    EXPECT_EQ(tapped, std::vector<engine::SceneObject*>{&sign});
}

}  // namespace
