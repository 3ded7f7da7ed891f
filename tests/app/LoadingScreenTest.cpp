/*
 * Launches the whole game, stops half a second into loading, and checks that the loading scene's
 * text object named Version is active and shows the build's version string.
 */
#include <gtest/gtest.h>

#include "app/RunningGame.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace {

struct LoadingScreen : ::testing::Test, testing_support::RunningGame {
    using RunningGame::Run;
};

TEST_F(LoadingScreen, ShowsTheGamesVersionWhileTheScenesLoad) {
    Launch();
    Run(0.5);
    engine::Scene* screen = FindScene("Scenes/LoadingScreen");
    ASSERT_NE(screen, nullptr) << "the loading screen is up";
    // Stays null when no object is named Version or the one found has no Text, and the assertion
    // after the loop catches both.
    const engine::ui::Text* version = nullptr;
    for (engine::SceneObject* object : screen->AllObjects()) {
        if (object->Name() == "Version") {
            version = object->GetComponent<engine::ui::Text>();
        }
    }
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->Content(), VENDANGE_VERSION);
    EXPECT_TRUE(version->Object().ActiveInHierarchy());
}

}  // namespace
