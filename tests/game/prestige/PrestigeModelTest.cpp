/*
 * Checks the prestige model against a ladder read from test data and a record kept in a real
 * store. Tests write a level under the key "prestige" with StoreLevel, and GetLevel and
 * GetMultiplier answer from that record, while the upgrade, look and price queries work from the
 * argument they are given. A second model built after a restart shows that the level outlives the
 * launch.
 */
#include "game/prestige/PrestigeModel.h"

#include <gtest/gtest.h>

#include "core/RegisterTypes.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Assets.h"
#include "game/RegisterTypes.h"
#include "support/RecordStore.h"

namespace {

using game::prestige::PrestigeData;
using game::prestige::PrestigeMainConfig;
using game::prestige::PrestigeModel;

/// A ladder of five levels (multipliers 1, 3, 5, 7, 9) whose file claims nine, over a real store.
struct PrestigeFixture : ::testing::Test {
    void StoreLevel(int level) {
        auto data = std::make_shared<PrestigeData>();
        data->CurrentLevel = level;
        records.store->SetData<PrestigeData>("prestige", data);
    }
    static PrestigeData At(int level) {
        PrestigeData data;
        data.CurrentLevel = level;
        return data;
    }

    // Members initialise in declaration order, so the registry is filled here before assets takes
    // it, and the ladder and the store both exist before the model is built on them.
    engine::TypeRegistry types = [] {
        engine::TypeRegistry registry;
        engine::RegisterEngineTypes(registry);
        core::RegisterTypes(registry);
        game::RegisterTypes(registry);
        return registry;
    }();
    engine::Assets assets{VENDANGE_TEST_DATA, types};
    testing_support::StoreOnPreferences records;
    PrestigeMainConfig& config = *assets.Load<PrestigeMainConfig>("prestige/Ladder");
    PrestigeModel model{config, *records.store};
};

TEST_F(PrestigeFixture, ANewGameIsAtLevelZeroWithTheFirstMultiplierAndCanBuyTheNext) {
    EXPECT_EQ(model.GetLevel(), 0);
    EXPECT_EQ(model.GetKey(), "prestige");
    EXPECT_DOUBLE_EQ(model.GetMultiplier(), 1);
    EXPECT_TRUE(model.CanUpgrade(At(0)));
    // Asking questions must not create a record: the key is still absent after the calls above.
    EXPECT_FALSE(records.preferences.HasKey("prestige"));
}

TEST_F(PrestigeFixture, TheLevelCountComesFromTheListAndBoundsBuying) {
    EXPECT_EQ(model.GetMaxLvl(), 5);
    EXPECT_TRUE(model.CanUpgrade(At(3)));
    // Levels count from 0, so 4 is the last of five and there is nothing left to buy.
    EXPECT_FALSE(model.CanUpgrade(At(4)));
    EXPECT_EQ(model.GetViewLevel(At(4)), 40);
}

TEST_F(PrestigeFixture, EveryQuestionReadsTheStoredLevelAndItsMultiplierReplacesTheLast) {
    StoreLevel(3);
    EXPECT_EQ(model.GetLevel(), 3);
    // Level 3 picks the fourth of 1, 3, 5, 7, 9. A running product would give 1 * 3 * 5 * 7 = 105
    // instead.
    EXPECT_DOUBLE_EQ(model.GetMultiplier(), 7);
    records.Restart();
    PrestigeModel later(config, *records.store);
    EXPECT_EQ(later.GetLevel(), 3) << "the next launch";
}

TEST_F(PrestigeFixture, PricesAreThoseOfTheLevelBought) {
    EXPECT_DOUBLE_EQ(model.GetUpgradeMoneyCost(1), 10000);
    EXPECT_DOUBLE_EQ(model.GetUpgradeWineCost(1), 50);
    EXPECT_DOUBLE_EQ(model.GetUpgradeMoneyCost(4), 10000000);
    EXPECT_DOUBLE_EQ(model.GetUpgradeWineCost(4), 200);
}

TEST_F(PrestigeFixture, ProductionRewardsExistOnlyForConfiguredLevels) {
    // Callers must tell null from empty: -1 and 5 lie just outside the levels 0 to 4 and give
    // null, while level 0 is configured with an empty list.
    EXPECT_EQ(model.GetProductionRewards(-1), nullptr);
    EXPECT_EQ(model.GetProductionRewards(5), nullptr);
    ASSERT_NE(model.GetProductionRewards(0), nullptr);
    EXPECT_TRUE(model.GetProductionRewards(0)->empty());

    const auto* rewards = model.GetProductionRewards(2);
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->size(), 1U);
    const auto* section = (*rewards)[0].ProductionRewards().at(0).ForPrestigeConfig();
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetName(), "Cellar");
    EXPECT_EQ(section->GetKey(), "") << "a new section unlocks nothing";
}

TEST_F(PrestigeFixture, ALevelBeyondTheLadderHasNoMultiplierOrLook) {
    StoreLevel(5);
    // Level 5 is one past the last index, 4. Unlike the rewards, which come back null, the
    // multiplier and the look throw.
    EXPECT_THROW(model.GetMultiplier(), std::out_of_range);
    EXPECT_THROW(model.GetViewLevel(At(-1)), std::out_of_range);
}

TEST_F(PrestigeFixture, AListenerHearsTheRecordAtOnceAndOnEveryStore) {
    engine::Owner owner;
    std::vector<int> heard;
    model.AddListener(owner, [&](const std::shared_ptr<PrestigeData>& data) { heard.push_back(data->CurrentLevel); });
    StoreLevel(1);
    // The 0 arrives while the listener is being added, before anything is stored; the 1 comes from
    // StoreLevel.
    EXPECT_EQ(heard, (std::vector<int>{0, 1}));
}

}  // namespace
