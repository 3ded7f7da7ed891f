/*
 * Calls each cheat action directly on a component in a bare scene and reads the result back from
 * the wallet. The wallet and the resources come from a test game state and are handed over with
 * `Construct` before any action is called.
 */
#include <gtest/gtest.h>

#include <limits>

#include "devtools/PlayerResourcesCheat.h"
#include "engine/scene/Scene.h"
#include "game/conditions/GameState.h"
#include "support/SceneFixture.h"

namespace {

class PlayerResourcesCheat : public testing_support::SceneFixture {
protected:
    double Amount(const char* id) const { return state.wallet.GetSlotData(id).Value(); }

    engine::MemoryPreferences preferences;
    game_test::GameState state{preferences};
    engine::Scene scene{services, "Scenes/Tools"};
    devtools::PlayerResourcesCheat& cheat = scene.CreateObject("Cheat").AddComponent<devtools::PlayerResourcesCheat>();
};

TEST_F(PlayerResourcesCheat, EachActionFillsItsResourceByTheSetAmount) {
    cheat.Construct(state.wallet, state.resources);
    cheat.SetValue(250);
    cheat.AddSoftCoinsResource();
    cheat.AddManagerCoinsCurrency();
    cheat.AddPrestigeCoinsCurrency();
    cheat.AddHardCurrency();
    // The party coin ignores the amount set above: one call adds 1, not 250.
    cheat.AddOnePartyCoin();
    EXPECT_EQ(Amount("resources/soft"), 250);
    EXPECT_EQ(Amount("resources/manager_coin"), 250);
    EXPECT_EQ(Amount("resources/prestice_coin"), 250);
    EXPECT_EQ(Amount("resources/hard"), 250);
    EXPECT_EQ(Amount("resources/party"), 1);
}

TEST_F(PlayerResourcesCheat, TheMaximumReplacesTheSoftCoinsWithTheLargestAmount) {
    cheat.Construct(state.wallet, state.resources);
    // No `SetValue` here, so the action adds the default amount.
    cheat.AddSoftCoinsResource();
    EXPECT_EQ(Amount("resources/soft"), devtools::PlayerResourcesCheat::DefaultValue);
    // Leaves exactly the largest finite double, whatever the wallet held before.
    cheat.MaxSoftCoinsResource();
    EXPECT_EQ(Amount("resources/soft"), std::numeric_limits<double>::max());
}

}  // namespace
