/*
 * Tests two income meters: one computes what the built productions could make in a minute, the
 * other averages what they were really paid over the last minutes. The first fixture binds the
 * statistics in a child container and adds presses to its registry, so a change to a model shows
 * in the next measurement. The second drives the payout meter directly, paying into a wallet and
 * stepping time in one-second frames. Its wallet and preferences outlive each launch, which lets a
 * test rebuild the launch and see what was kept.
 */
#include <optional>

#include "game/conditions/GameState.h"
#include "game/production/ProductionFixture.h"
#include "game/statistics/EarnedIncomePerMinute.h"
#include "game/statistics/Statistics.h"

namespace {

using namespace game::production;
using game::statistics::EarnedIncomePerMinute;
using game::statistics::IncomePerMinute;
using game::statistics::Statistics;

/// The sample press earns (10 + 5 L) * 2 coins every 4 s at revenue level L below 25: 300 a minute at level 0.
struct StatisticsTest : game_testing::ProductionFixture {
    StatisticsTest() {
        // The factory counts its calls, so a test can tell that the registry is made on the first
        // request and not at start.
        scope.Bind<ProductionModelsContainer>().FromMethod([this](engine::Container&) {
            ++registriesMade;
            return std::make_unique<ProductionModelsContainer>();
        });
        scope.Bind<game::analytics::IEarnResourceObservable>().FromInstance(state.wallet);
        scope.Bind<core::startup::ICoroutineRunner>().FromInstance(launch.runner);
        game::statistics::StatisticsInstaller installer;
        scope.Install(installer);
        scope.Start();
    }

    /// A copy of the press under another key, so that each building has a record of its own.
    ProductionModel& AddPress(const std::string& key, ProductionData data) {
        // Each config sits behind its own pointer, so growth of the vector leaves the earlier ones
        // at the address their models were made with.
        configs.push_back(std::make_unique<ProductionConfig>(*press));
        configs.back()->SetKey(key);
        Store(key, data);
        auto model = std::shared_ptr<ProductionModel>(MakeModel(*configs.back()).release());
        scope.Resolve<ProductionModelsContainer>().AddItem(key, model);
        // The local pointer ends here, so the returned reference is good only while the registry
        // shares the model.
        return *model;
    }

    engine::MemoryPreferences walletPreferences;
    game_test::GameState state{walletPreferences};
    engine::Container scope{&launch.container};
    int registriesMade = 0;
    std::vector<std::unique_ptr<ProductionConfig>> configs;
};

TEST_F(StatisticsTest, TheMeterIsMadeOnTheFirstRequestAndSumsOnlyBuiltProductions) {
    EXPECT_EQ(registriesMade, 0) << "nothing of the statistics is built at start";
    Statistics& statistics = scope.Resolve<Statistics>();
    EXPECT_EQ(registriesMade, 1);
    EXPECT_EQ(&scope.Resolve<Statistics>(), &statistics);

    IncomePerMinute& income = statistics.Of<IncomePerMinute>();
    EXPECT_EQ(income.Measure(), 0) << "no production";
    AddPress("press_a", ProductionData(0, 6, 6, true));
    EXPECT_EQ(income.Measure(), 0) << "unlocked with levels, but not built";

    AddPress("press_b", ProductionData(1, 0, 0, true));
    ProductionModel& c = AddPress("press_c", ProductionData(1, 2, 0, true));
    // A 4 s cycle runs 15 times a minute. Level 0 gives 10 * 2 * 15 = 300, and level 2 gives (10 +
    // 10) * 2 * 15 = 600. The unbuilt press_a adds nothing.
    EXPECT_EQ(income.Measure(), 300 + 600);

    c.SetLevel(1, 4, 0, true);
    EXPECT_EQ(income.Measure(), 300 + 900) << "a revenue upgrade counts at once";
    // At revenue level 4 the press makes (10 + 20) * 2 * 15 = 900. Doubling the speed halves the
    // cycle, hence 1800.
    c.Upgrades.SpeedAttributes.SetMultiplier(2);
    EXPECT_EQ(income.Measure(), 300 + 1800) << "and so does a faster cycle";
    EXPECT_EQ(statistics.Of<EarnedIncomePerMinute>().Measure(), 0) << "what was earned is served too";
}

/// The earned income of launch after launch of one game: its wallet, and preferences that outlive the launches.
struct EarnedIncomeTest : ::testing::Test {
    EarnedIncomeTest() { Relaunch(); }

    // The meter is built on the launch's store and runner, so it goes before the launch does, and
    // the new launch must exist before the new meter.
    void Relaunch() {
        meter.reset();
        launch.reset();
        launch.emplace(wall, preferences);
        meter.emplace(state.wallet, launch->store, launch->runner);
    }
    void Pay(double coins, const char* source = "production", const char* resource = "resources/soft") {
        ASSERT_TRUE(state.wallet.Add(resource, coins, source, "press_production_1"));
    }
    // Runs one frame per second; a fraction of a second is cut off by the cast.
    void Play(double seconds) { launch->Frames(static_cast<int>(seconds), 1.0); }

    testing_support::ManualClock wall;
    engine::MemoryPreferences preferences;
    engine::MemoryPreferences walletPreferences;
    game_test::GameState state{walletPreferences};
    std::optional<testing_support::Launch> launch;
    std::optional<EarnedIncomePerMinute> meter;
};

TEST_F(EarnedIncomeTest, AMinutesPayoutsGiveTheRateAndMinutesOlderThanTheLastTenDropOut) {
    EXPECT_FALSE(meter->HasMinutes());
    EXPECT_EQ(meter->AtMost(500), 500) << "with no minute kept, the income is taken as it is";

    Pay(90);
    Pay(30);
    Pay(1000, "orders-service");
    Pay(7, "production", "resources/hard");
    Play(59);
    EXPECT_FALSE(meter->HasMinutes()) << "a minute counts once it is over";
    Play(1);
    // 90 + 30 = 120. The 1000 has another source and the 7 is another resource, so neither counts.
    EXPECT_EQ(meter->Measure(), 120) << "the productions' coins alone";
    EXPECT_EQ(meter->AtMost(500), 120);
    EXPECT_EQ(meter->AtMost(100), 100);

    Play(60);
    // The average is now (120 + 0) / 2 = 60.
    EXPECT_EQ(meter->Measure(), 60) << "a minute that paid nothing counts as one";
    for (int minute = 0; minute < 10; ++minute) {
        Pay(600);
        Play(60);
    }
    // Twelve minutes have passed, and the first two, 120 and 0, are gone. Had they stayed, the
    // average would be 6120 / 12 = 510.
    EXPECT_EQ(meter->Measure(), 600) << "the last ten minutes";
}

TEST_F(EarnedIncomeTest, TheKeptMinutesOutlastARelaunchButTheMinuteUnderWayDoesNot) {
    Pay(300);
    Play(60);
    Pay(900);
    Play(30);
    Relaunch();
    EXPECT_TRUE(meter->HasMinutes()) << "known at the launch, before anything is earned";
    EXPECT_EQ(meter->Measure(), 300);
    Play(60);
    // (300 + 0) / 2 = 150. Had the 900 been carried over into this minute, the result would be
    // 600.
    EXPECT_EQ(meter->Measure(), 150) << "the unfinished minute of the last launch is not counted";

    // A damaged record counts only the minutes a payout can give.
    auto damaged = std::make_shared<game::statistics::EarnedIncomeData>();
    damaged->Minutes = {-999999, 40, 20};
    launch->store.SetData<game::statistics::EarnedIncomeData>(EarnedIncomePerMinute::Key, damaged);
    Relaunch();
    // The negative entry is left out of both sum and count: (40 + 20) / 2 = 30. Counting it as an
    // empty minute would give 20.
    EXPECT_EQ(meter->Measure(), 30);
}

}  // namespace
