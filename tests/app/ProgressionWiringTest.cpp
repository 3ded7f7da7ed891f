#include <gtest/gtest.h>

#include <filesystem>

#include "app/Game.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "game/managers/ManagersContainer.h"
#include "game/prestige/PrestigeModel.h"
#include "support/ManualClock.h"
#include "support/SaveDir.h"

namespace {

/// The real game, launched over a save in memory, as far as the project-wide services go.
struct Launch {
    explicit Launch(engine::MemoryPreferences& preferences) {
        engine::PlatformSeams seams;
        seams.wallClock = &clock;
        seams.preferences = &preferences;
        seams.http = &http;
        app::GameOptions options{VENDANGE_TEST_ASSETS, testing_support::TestSaveDir(), {}, 1};
        game = std::make_unique<app::Game>(std::move(options), seams);
    }
    ~Launch() {
        const int errors = game->GetEngine().Services().diagnostics.ErrorCount();
        game.reset();
        EXPECT_EQ(errors, 0);
    }

    testing_support::ManualClock clock;
    engine::FakeHttp http;
    std::unique_ptr<app::Game> game;
};

TEST(ProgressionWiring, ThePrestigeModelAndTheManagersRegistryServeTheWholeGame) {
    engine::MemoryPreferences preferences;
    preferences.SetString("prestige", R"({"CurrentLevel":2})");
    Launch launch(preferences);
    engine::Container& project = launch.game->ProjectContainer();

    auto& prestige = project.Resolve<game::prestige::PrestigeModel>();
    const auto& ladder = project.Resolve<game::prestige::PrestigeMainConfig>();
    EXPECT_EQ(prestige.GetLevel(), 2);
    EXPECT_GE(prestige.GetMaxLvl(), 2);
    EXPECT_DOUBLE_EQ(prestige.GetMultiplier(), ladder.PrestigeConfigs()[2]->GetPrestigeResourceRewards().Multiplier());
    EXPECT_NE(project.TryResolve<game::managers::ManagersContainer>(), nullptr);
}

}  // namespace
