/*
 * Checks the figures worked out from a production's upgrade levels: multipliers, costs, cycle time
 * and income. The first test gives level numbers to a revenue track on its own, while the others
 * use the sample press, mostly through a model's Upgrades. Those figures are computed from the
 * stored record at each query, so a Store or a changed multiplier shows in the next read.
 */
#include <cmath>

#include "game/production/ProductionFixture.h"
#include "game/production/UpgradesConfigs.h"

namespace {

using namespace game::production;
using game_testing::ProductionFixture;

TEST(UpgradeRevenueConfig, BlocksMultiplyUpToTheLevelAndStopAfterThirteenRepeats) {
    UpgradeRevenueConfig track;
    EXPECT_EQ(track.GetMultiplicatorValue(40), 1) << "no blocks";
    EXPECT_EQ(track.GetRelativeMultiplicator(40), 1);
    // Two blocks of 25 levels: times 2 from level 0, then times 3 from level 25, which makes 6.
    // After that the last block repeats, so level 50 gives 6 * 3 = 18.
    track.MultiplicatorConfigs() = {MultiplicatorConfig(2, 25), MultiplicatorConfig(3, 25)};
    // The first repeat starts at level 50 and the thirteenth at 50 + 12 * 25 = 350. Level 349
    // therefore has twelve repeats and a third of the ceiling, and higher levels add nothing.
    const double ceiling = 2 * 3 * std::pow(3.0, 13);
    struct Case {
        int level;
        double value;
        double relative;
    };
    for (const Case& c : std::vector<Case>{{0, 2, 2},
                                           {24, 2, 2},
                                           {25, 6, 3},
                                           {50, 18, 3},
                                           {349, ceiling / 3, 3},
                                           {350, ceiling, 3},
                                           {374, ceiling, 3},
                                           {375, ceiling, 1.5},
                                           {5000, ceiling, 1.5}}) {
        EXPECT_EQ(track.GetMultiplicatorValue(c.level), c.value) << "level " << c.level;
        EXPECT_EQ(track.GetRelativeMultiplicator(c.level), c.relative) << "level " << c.level;
    }
    using Range = std::pair<int, int>;
    // The range is the one that holds the next level, level + 1: 24 still gives 1 to 25, while 25
    // gives 26 to 50. Ranges span 25 levels up to 100 and 50 after it.
    for (auto [level, range] : std::vector<std::pair<int, Range>>{
             {0, {1, 25}}, {24, {1, 25}}, {25, {26, 50}}, {99, {76, 100}}, {100, {101, 150}}, {199, {151, 200}}}) {
        EXPECT_EQ(UpgradeRevenueConfig::GetMinMax(level), range) << "level " << level;
    }
}

TEST_F(ProductionFixture, TheSamplePressReadsWithItsWarehouseAndTracks) {
    // An assert and not an expect, because the lines below dereference the pointer.
    ASSERT_NE(press, nullptr);
    EXPECT_EQ(press->GetKey(), "production_press");
    EXPECT_EQ(press->SectionType(), game::managers::SectionType::Press);
    ASSERT_NE(press->InputResource(), nullptr);
    EXPECT_EQ(press->InputResource()->GetKey(), "resources/grapes");
    EXPECT_EQ(press->OutputResource()->GetKey(), "resources/juice");
    EXPECT_EQ(press->SpriteResourceOutput(), "Icons/Juice");
    EXPECT_EQ(press->UpgradeMilestones(), (std::vector<int>{10, 25}));
    EXPECT_EQ(press->UpgradeRevenue().MaxLevel(), 400);
}

TEST_F(ProductionFixture, FiguresFollowTheStoredLevelsAndEveryMultiplier) {
    game_testing::FixedManager manager;
    manager.incomeMultiplier = 3;
    auto model = MakeModel(*press, &manager);
    const UpgradesConfigs& figures = model->Upgrades;

    // No record: level 0 on both tracks.
    EXPECT_EQ(figures.ProductionAttributes.GetRevenueWithMultiplier(), 10 * 2);
    EXPECT_EQ(figures.SpeedAttributes.GetProductionTime(), 4);
    EXPECT_EQ(figures.GetBuyCost(), 250);

    Store("production_press", ProductionData(1, 26, 1, true));
    EXPECT_EQ(figures.ProductionAttributes.GetCost(), 100 + 26 * 50) << "read afresh, nothing cached";
    EXPECT_EQ(figures.SpeedAttributes.GetCost(), 50);
    EXPECT_EQ(figures.ProductionAttributes.GetBaseRevenue(), 140);
    // 140 * 6 = 840: the manager's multiplier of 3 is ignored until its level is raised below.
    EXPECT_EQ(figures.ProductionAttributes.GetRevenueWithMultiplier(), 140 * 6) << "a manager at level 0 adds nothing";
    EXPECT_EQ(figures.ProductionAttributes.GetMinMax(), std::make_pair(26, 50));

    manager.level = 1;
    prestige.multiplier = 2;
    EXPECT_EQ(figures.ProductionAttributes.GetRevenueWithMultiplier(), 140 * 6 * 3 * 2);
    const double perMinute = figures.GetIncomePerMin();
    // 140 * 6 * 3 * 2 = 5040 for each 4 s cycle, and 15 cycles a minute make 75600.
    EXPECT_EQ(perMinute, 140 * 6 * 3 * 2 * 60 / 4.0);

    Parameters().GetParameter<game::parameters::IncomeMultiplication>().SetValue(true);
    EXPECT_EQ(figures.GetIncomePerMin(), 2 * perMinute);
    model->Upgrades.SpeedAttributes.SetMultiplier(2);
    EXPECT_EQ(figures.SpeedAttributes.GetProductionTime(), 2);
    // Two doublings combine: the income parameter doubles each payment, and halving the cycle from
    // 4 s to 2 s doubles the number of payments.
    EXPECT_EQ(figures.GetIncomePerMin(), 4 * perMinute);
}

TEST_F(ProductionFixture, EverySaveOfTheRecordAnnouncesALevelChangeAndTheRecordRoundTrips) {
    auto model = MakeModel(*press);
    int changes = 0;
    engine::Owner listener;
    model->Upgrades.ProductionAttributes.OnLevelChange.Subscribe(listener, [&] { ++changes; });
    EXPECT_EQ(changes, 0) << "no call when subscribing";
    model->BuyProduction();
    Store("production_press", ProductionData(1, 1, 1, false));
    // One change for the purchase and one for the direct Store, although the latter alters only
    // the unlock and no level.
    EXPECT_EQ(changes, 2);

    EXPECT_EQ(preferences.GetString("production_press"),
              R"({"CurrentLevel":1,"UpgradeRevenueLevel":1,"UpgradeSpeedLevel":1,"IsUnlocked":false})");
}

}  // namespace
