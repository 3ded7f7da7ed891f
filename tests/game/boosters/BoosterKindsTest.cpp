/*
 * Checks two boosters against real production models. The fixture binds the productions, the
 * wallet and the launch's runner into a child container, installs the income statistics there and
 * starts them, so that presses added during a test count towards the measured income. One test
 * reads cycle times around a speed-up boost and its undoing. The other draws the investor's offer
 * many times and then compares the wallet with the last offer.
 */
#include "game/boosters/BoosterKinds.h"
#include "game/conditions/GameState.h"
#include "game/production/ProductionFixture.h"
#include "game/statistics/Statistics.h"

namespace {

using namespace game::production;
using game::boosters::BoosterConfig;

/// Presses of the sample configuration (300 coins a minute each at level 1, 4 s a cycle), the income meter over
/// them, and a wallet.
struct BoosterKinds : game_testing::ProductionFixture {
    BoosterKinds() {
        // The bindings come before the installer and the start, so that they are in place when the
        // statistics are resolved. The wallet bound here is the same object the investor pays
        // into.
        scope.Bind<ProductionModelsContainer>().FromInstance(productions);
        scope.Bind<game::analytics::IEarnResourceObservable>().FromInstance(state.wallet);
        scope.Bind<core::startup::ICoroutineRunner>().FromInstance(launch.runner);
        game::statistics::StatisticsInstaller installer;
        scope.Install(installer);
        scope.Start();
    }

    ProductionModel& AddPress(const std::string& key, ProductionData data) {
        // Each press needs its own key, so the shared sample configuration is copied before the
        // key is set. Holding the copies by pointer keeps their addresses fixed while the vector
        // grows.
        configs.push_back(std::make_unique<ProductionConfig>(*press));
        configs.back()->SetKey(key);
        Store(key, data);
        auto model = std::shared_ptr<ProductionModel>(MakeModel(*configs.back()).release());
        productions.AddItem(key, model);
        return *model;
    }
    game::boosters::VipInvestorBoosterModel Investor() {
        return {config, {}, scope.Resolve<game::statistics::Statistics>(), state.wallet, random, scope};
    }

    ProductionModelsContainer productions;
    engine::Container scope{&launch.container};
    std::vector<std::unique_ptr<ProductionConfig>> configs;
    BoosterConfig config;
    engine::Random random{3};
    engine::MemoryPreferences walletPreferences;
    game_test::GameState state{walletPreferences};
};

TEST_F(BoosterKinds, TheSpeedUpHalvesEveryCycleAndItsEndSetsTheNormalSpeedWhateverItWas) {
    ProductionModel& a = AddPress("press_a", ProductionData(1, 0, 0, true));
    ProductionModel& b = AddPress("press_b", ProductionData(1, 0, 0, true));
    const double normal = a.Upgrades.SpeedAttributes.GetProductionTime();
    // The second press starts at a different multiplier. If the boost multiplied what it found,
    // this press would run at a sixth of the normal time, not at half.
    b.Upgrades.SpeedAttributes.SetMultiplier(3);
    game::boosters::SpeedUpBoosterModel speedUp(productions, config, {});
    speedUp.OnBoost();
    EXPECT_DOUBLE_EQ(a.Upgrades.SpeedAttributes.GetProductionTime(), normal / 2);
    EXPECT_DOUBLE_EQ(b.Upgrades.SpeedAttributes.GetProductionTime(), normal / 2) << "set, not multiplied";
    EXPECT_EQ(speedUp.RewardString(), "x2");
    speedUp.OnUndoBoost();
    EXPECT_DOUBLE_EQ(a.Upgrades.SpeedAttributes.GetProductionTime(), normal);
    EXPECT_DOUBLE_EQ(b.Upgrades.SpeedAttributes.GetProductionTime(), normal);
}

TEST_F(BoosterKinds, TheInvestorOffersThreePointOneToFourPointTwoMinutesOfIncomeAndAtLeastAThousand) {
    auto investor = Investor();
    investor.Update();
    EXPECT_EQ(investor.Reward, 1000) << "no income";
    EXPECT_EQ(investor.RewardString(), "1K");

    // The investor was built before these presses exist, yet its next update must count them:
    // three at 300 coins a minute make 900.
    AddPress("press_a", ProductionData(1, 0, 0, true));
    AddPress("press_b", ProductionData(1, 0, 0, true));
    AddPress("press_c", ProductionData(1, 0, 0, true));
    double lowest = 1e9;
    double highest = 0;
    for (int i = 0; i < 500; ++i) {
        investor.Update();
        lowest = std::min(lowest, investor.Reward);
        highest = std::max(highest, investor.Reward);
    }
    // The bounds in coins are 2790 and 3780, with a small tolerance for rounding. The next two
    // checks demand that the 500 draws also come below 2880 and above 3690, so an offer stuck in
    // the middle would fail.
    EXPECT_GE(lowest, 900 * 3.1 - 1e-6);
    EXPECT_LE(highest, 900 * 4.2 + 1e-6);
    EXPECT_LT(lowest, 900 * 3.2);
    EXPECT_GT(highest, 900 * 4.1);

    const double before = state.wallet.GetSlotData("resources/soft").Value();
    // The offer is noted before the boost is applied, so a sum drawn afresh inside the boost would
    // show up as a difference.
    const double offered = investor.Reward;
    investor.OnBoost();
    EXPECT_DOUBLE_EQ(state.wallet.GetSlotData("resources/soft").Value(), before + offered)
        << "the sum the popup showed";
}

}  // namespace
