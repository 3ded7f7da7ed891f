/*
 * Launches the game with a stored prestige level and checks that conditions made by its factory
 * follow the live wallet and prestige.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Game.h"
#include "app/RunningGame.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "game/conditions/UnitLogicFactory.h"
#include "support/ManualClock.h"
#include "support/SaveDir.h"

namespace {

TEST(ConditionsWiring, TheFactoryServesTheWholeGameOverTheRealWalletAndPrestige) {
    testing_support::RunningGame running;
    // Stored before Launch, so that the game starts at prestige level 1.
    running.preferences.SetString("prestige", R"({"CurrentLevel":1})");
    running.Launch();
    engine::Container& project = running.game->ProjectContainer();

    auto& factory = project.Resolve<game::conditions::UnitLogicFactory>();
    auto& wallet = project.Resolve<game::wallet::PlayerResourcesModel>();
    const double soft = wallet.GetSlotData("resources/soft").Value();  // the first play's grant
    ASSERT_GT(soft, 0);
    // The price equals the whole balance: with 100 coins a price of 100 is met, and spending 1
    // must turn the same checker false.
    auto affordable = factory.CreateCheckerResource("resources/soft", soft);
    EXPECT_TRUE(affordable->IsAvailable());
    wallet.Substract("resources/soft", 1, "test", "test");
    EXPECT_FALSE(affordable->IsAvailable());
    // At level 1 the trigger for 1 is met, while being over 1 would take level 2.
    EXPECT_TRUE(factory.CreatePrestigeTrigger(1)->IsAvailable());
    EXPECT_FALSE(factory.CreatePrestigeLevelOver(1)->IsAvailable());
    affordable->Dispose();
}

}  // namespace
