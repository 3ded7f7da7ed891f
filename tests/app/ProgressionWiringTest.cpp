/*
 * Checks, on the real game launched over a stored save, that the project container serves a
 * prestige model holding the saved level, the ladder of levels and a managers registry. The record
 * has to be in the preferences before the launch.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Game.h"
#include "app/RunningGame.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "game/managers/ManagersContainer.h"
#include "game/prestige/PrestigeModel.h"
#include "support/ManualClock.h"
#include "support/SaveDir.h"

namespace {

/// The real game, launched over a save in memory, as far as the project-wide services go.
struct Launch : testing_support::RunningGame {
    // The base's name is spelled out because a bare Launch in here means this struct, not the
    // method.
    explicit Launch(engine::MemoryPreferences& preferences) : RunningGame(preferences) { RunningGame::Launch(); }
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
    // The ladder is indexed by level from 0, so level 2 reads its third entry.
    EXPECT_DOUBLE_EQ(prestige.GetMultiplier(), ladder.PrestigeConfigs()[2]->GetPrestigeResourceRewards().Multiplier());
    EXPECT_NE(project.TryResolve<game::managers::ManagersContainer>(), nullptr);
}

}  // namespace
