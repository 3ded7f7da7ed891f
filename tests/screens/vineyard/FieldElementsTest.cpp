/*
 * Loads the field card template from test data, instantiates it in a scene and clicks its close
 * button before and after the card's first frame. Only the second click may hide the card.
 */
#include "screens/vineyard/FieldElements.h"

#include <gtest/gtest.h>

#include "core/RegisterTypes.h"
#include "engine/EngineTypes.h"
#include "engine/container/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/scene/Scenes.h"
#include "screens/RegisterTypes.h"

namespace screens::vineyard {
namespace {

TEST(FieldElementsTest, AFieldCardPutsItselfAwayWhenItsCloseButtonIsClickedOnceItHasStarted) {
    engine::Engine engine{engine::EngineOptions{std::string(VENDANGE_TEST_DATA) + "/vineyard"},
                          engine::PlatformSeams{}};
    // The registrations come before the template is loaded and instantiated, because the card's
    // components, such as its close button, come from that data.
    engine::RegisterEngineTypes(engine.Services().types);
    core::RegisterTypes(engine.Services().types);
    screens::RegisterTypes(engine.Services().types);
    engine::Scene& scene = engine.Services().scenes.ProjectScene();
    engine::Container container{nullptr, engine::ContainerOptions{.name = "fields", .scene = &scene}};
    auto* source = engine.Services().assets.Load<engine::SceneTemplate>("Templates/FieldCard");
    // Stops the test here, since the template is dereferenced just below.
    ASSERT_NE(source, nullptr);
    engine::SceneObject& card = scene.Instantiate(*source, nullptr, container);
    auto& close = *card.GetTransform().Find("Close")->Object().GetComponent<core::widgets::CloseButtonLayout>();

    close.TryInvoke();  // before its first frame the card does not listen yet
    EXPECT_TRUE(card.ActiveSelf());

    // One frame lets the card start and listen to its button; no time needs to pass.
    engine.Step(0.0);
    close.TryInvoke();
    EXPECT_FALSE(card.ActiveSelf());
    // Covers the whole run, so an error logged while loading or instantiating also fails the test.
    EXPECT_EQ(engine.Services().diagnostics.ErrorCount(), 0);
}

}  // namespace
}  // namespace screens::vineyard
