/*
 * Steps the real game through its start, sends one design event to the analytics services and
 * compares the JSON lines each of them wrote. The inner block destroys the game before the files
 * are read, so the checks see what it left on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "core/startup/StartSteps.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "game/analytics/IEventsService.h"
#include "game/analytics/sdk/JsonLinesSinks.h"
#include "support/ManualClock.h"

namespace {

using game::analytics::sdk::JsonLinesSinks;

// A file that cannot be opened gives an empty list, the same as an empty file.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

/// The real game, with its content and wiring, writing its analytics into a save folder of the test's own.
TEST(AnalyticsWiring, TheGameStartsEachServiceAndItsFileHoldsWhatTheGameReports) {
    const std::filesystem::path save = std::filesystem::temp_directory_path() / "analytics-wiring";
    // Cleared first, so that nothing left by an earlier run can count in the exact comparisons
    // below.
    std::filesystem::remove_all(save);
    testing_support::ManualClock clock;
    engine::MemoryPreferences preferences;
    engine::FakeHttp http;
    // The clock, preferences and http are declared outside the block because the game holds
    // pointers to them and must be gone before they are.
    engine::PlatformSeams seams{.wallClock = &clock, .preferences = &preferences, .http = &http};
    {
        app::Game game(app::GameOptions{.assets = VENDANGE_TEST_ASSETS, .saveDir = save}, seams);
        // 300 frames of 1/60 s make 5 s of game time.
        for (int frame = 0; frame < 300; ++frame) {  // past the loading screen and the start steps
            game.Step(1.0 / 60);
        }
        // The queue is looked for in the loaded scenes' own containers; scenes without a container
        // are passed over and the first queue found is kept.
        const core::startup::QueueInitializerService* queue = nullptr;
        for (engine::Scene* scene : game.GetEngine().Services().scenes.Loaded()) {
            if (engine::Container* container = scene->GetContainer(); container && !queue) {
                queue = container->TryResolve<core::startup::QueueInitializerService>();
            }
        }
        ASSERT_TRUE(queue && queue->Finished()) << "the start steps, analytics the last, have run through";
        game.ProjectContainer().Resolve<game::analytics::IEventsService>().DesignEventWithParams(
            game::analytics::DataEventDesignWithParams("quest_completed", {{"quest_id", "quest/first"}}),
            game::analytics::EventsServiceType::Everything);
        ASSERT_TRUE(game.Probe()->Offers(app::PlayFeature::Analytics));
        EXPECT_EQ(game.Probe()->DesignEvents(), std::vector<std::string>{"quest_completed"});
        EXPECT_EQ(game.GetEngine().Services().diagnostics.ErrorCount(), 0);
    }
    const std::filesystem::path folder = save / "analytics";
    // This file is compared whole: one line for the start and one for the event, which appears
    // here without its quest_id.
    EXPECT_EQ(Lines(folder / JsonLinesSinks::GameAnalyticsFile),
              (std::vector<std::string>{R"({"call":"Initialize"})",
                                        R"({"call":"AddDesignEvent","eventId":"quest_completed"})"}));
    // Here and in the next two files only the last line is compared, so lines written during the
    // start do not matter; the quest_id must arrive, in each service's own shape.
    EXPECT_EQ(Lines(folder / JsonLinesSinks::AppsFlyerFile).back(),
              R"({"call":"SendEvent","name":"quest_completed","values":{"quest_id":"quest/first"}})");
    EXPECT_EQ(
        Lines(folder / JsonLinesSinks::FirebaseFile).back(),
        R"({"call":"LogEvent","name":"quest_completed","parameters":[{"name":"quest_id","string":"quest/first"}]})");
    EXPECT_EQ(
        Lines(folder / JsonLinesSinks::AmplitudeFile).back(),
        R"({"call":"LogEvent","name":"quest_completed","properties":[{"name":"quest_id","string":"quest/first"}]})");
    EXPECT_EQ(Lines(folder / JsonLinesSinks::AdjustFile).size(), 1U) << "started; no token for the label";
    std::filesystem::remove_all(save);
}

}  // namespace
