/*
 * Checks the scene helpers and the JSON formatter of the developer tools. The scene tests share
 * one scene with a `Tools` object that carries the component under test, and step it by calling
 * its methods directly. The formatter tests need no scene.
 */
#include <gtest/gtest.h>

#include "devtools/JsonUtil.h"
#include "devtools/OrdersTestEnvironment.h"
#include "devtools/SceneTools.h"
#include "engine/scene/Scene.h"
#include "support/SceneFixture.h"

namespace {

class SceneTools : public testing_support::SceneFixture {
protected:
    engine::Scene scene{services, "Scenes/Tools"};
    engine::SceneObject& tools = scene.CreateObject("Tools");
};

TEST_F(SceneTools, EachChangeShowsTheNextEnvironmentAloneAndWrapsRound) {
    auto& changer = tools.AddComponent<devtools::ChangeEnvironment>();
    std::vector<engine::SceneObject*> environments{&scene.CreateObject("Day"), &scene.CreateObject("Dusk"),
                                                   &scene.CreateObject("Night")};
    changer.SetEnvironments({environments[0], environments[1], environments[2]});
    // The first environment counts as the current one, so the first change shows index 1. The
    // third change wraps round to 0.
    for (int expected : {1, 2, 0, 1}) {
        changer.Change();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(environments[static_cast<std::size_t>(i)]->ActiveSelf(), i == expected) << expected;
        }
    }
}

TEST_F(SceneTools, TheStorageStepsFromTheMainFactoryToTheFilterAndTheParker) {
    auto& tool = tools.AddComponent<devtools::ChangeMainSceneTool>();
    engine::SceneObject& storage = scene.CreateObject("Storage");
    engine::SceneObject& factory = scene.CreateObject("MainFactory");
    engine::SceneObject& filter = scene.CreateObject("Filter");
    engine::SceneObject& parker = scene.CreateObject("Parker");
    // Each site gets its own x, so the storage's x alone tells which site it was moved to.
    factory.GetTransform().SetPosition({1, 0, 0});
    filter.GetTransform().SetPosition({2, 0, 0});
    parker.GetTransform().SetPosition({3, 0, 0});
    tool.SetSites(storage, factory, filter, parker);
    struct Step {
        bool filter, parker;
        float x;
    };
    // From the last site the first change goes to the main factory.
    for (Step step : {Step{false, false, 1}, Step{true, false, 2}, Step{true, true, 3}, Step{false, false, 1}}) {
        // The filter stays on when the parker joins it at the third step. The fourth step returns
        // to the main factory and switches both off.
        tool.ChangeScene();
        EXPECT_EQ(filter.ActiveSelf(), step.filter);
        EXPECT_EQ(parker.ActiveSelf(), step.parker);
        EXPECT_FLOAT_EQ(storage.GetTransform().Position().x, step.x);
    }
}

TEST_F(SceneTools, TheOrderTestInstallerWithoutItsResourceOrWarehouseIsRefusedWhereItStands) {
    auto& installer = tools.AddComponent<devtools::OrdersTestEnvironmentInstaller>();
    engine::Container context;
    try {
        installer.InstallBindings(context);
        // Reached only if the installer did not throw.
        FAIL() << "an installer with nothing to stock";
    } catch (const engine::InjectionError& error) {
        // The message must contain the object's path, so that whoever reads it can find the
        // installer in the scene.
        EXPECT_NE(std::string(error.what()).find(tools.Path()), std::string::npos) << error.what();
    }
}

TEST(JsonPrettify, IndentsMembersAndElementsAndLeavesStringsAlone) {
    // Covers the special cases together: an empty object stays `{}` on one line, and the comma,
    // braces, colon and escaped quotes inside a string neither break lines nor gain spaces.
    EXPECT_EQ(devtools::JsonPrettify(R"({"a":[1,2],"b":{},"c":"x, {y}: \"z\""})"),
              "{\n  \"a\": [\n    1,\n    2\n  ],\n  \"b\": {},\n  \"c\": \"x, {y}: \\\"z\\\"\"\n}");
    // In turn: an array closed by a brace, a string that never ends, and a closing bracket with
    // nothing open.
    for (const char* broken : {R"({"a":[1})", R"({"a":"open})", "]"}) {
        EXPECT_THROW(devtools::JsonPrettify(broken), std::invalid_argument) << broken;
    }
}

}  // namespace
