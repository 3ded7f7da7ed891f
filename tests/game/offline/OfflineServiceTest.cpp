/*
 * Simulates closing the game and coming back, and checks what the absence pays and whether its
 * window is offered. A return is played by destroying one launch, moving a manual clock and
 * building the next over the same clock preferences, which carry the time left and any unpaid
 * absence. The wallet and the global parameters belong to the test and outlive the launches.
 * Revenue is 50 coins plus, for each whole minute up to the limit, half the income a minute. Tests
 * subscribe before they start the service or its step, because the events are raised during those
 * calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "engine/assets/Json.h"
#include "game/conditions/GameState.h"
#include "game/offline/OfflineBootstraper.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/statistics/EarnedIncomePerMinute.h"
#include "game/statistics/IncomePerMinute.h"
#include "game/store/PurchaseCommands.h"
#include "support/Launch.h"

namespace {

using game::offline::OfflineService;

/// An income meter that reads what the test sets.
struct FixedIncome : game::statistics::IncomePerMinute {
    // The base class needs a container of productions, but Measure is overridden and does not look
    // at it.
    explicit FixedIncome(game::production::ProductionModelsContainer& none) : IncomePerMinute(none) {}
    double Measure() override { return perMinute; }
    double perMinute = 100;
};

/// A launch that follows one earlier launch after `away` seconds, with the offline scope filled from the game's
/// configuration (120 s, 50 coins, half the income a minute, a 7200 s limit) over a fixed income of 100 a minute,
/// and the minutes of payouts that the earlier launch kept (none unless set).
struct OfflineTest : ::testing::Test {
    void ReturnAfter(double away) {
        // The scope is a child of the launch's container, so it is destroyed first, here and in
        // Relaunch.
        scope.reset();
        launch.reset();
        {
            // The earlier launch lives only in this block. It ends before the clock moves, and
            // what it stored stays in the preferences for the next one.
            testing_support::Launch earlier(wall, clockPreferences);
            auto kept = std::make_shared<game::statistics::EarnedIncomeData>();
            kept->Minutes = earnedMinutes;
            earlier.store.SetData<game::statistics::EarnedIncomeData>(game::statistics::EarnedIncomePerMinute::Key,
                                                                      kept);
        }
        Relaunch(away);
    }
    /// The game closed, whatever it showed, and launched again `away` seconds later.
    void Relaunch(double away) {
        scope.reset();
        launch.reset();
        // The clock moves while no launch is alive, so the whole step counts as absence. A
        // negative value sets the clock back.
        wall.Advance(away);
        launch.emplace(wall, clockPreferences);
        scope.emplace(&launch->container, engine::ContainerOptions{.name = "offline"});
        // The parameters and the wallet come from the test's own state, so balances and a changed
        // limit carry over from one launch to the next.
        scope->Bind<game::parameters::GlobalParameters>().FromInstance(state.parameters);
        scope->Bind<game::wallet::PlayerResourcesModel>().FromInstance(state.wallet);
        scope->Bind<game::analytics::IEarnResourceObservable>().FromInstance(state.wallet);
        scope->Bind<core::startup::ICoroutineRunner>().FromInstance(launch->runner);
        // The estate's income is replaced by the fixed meter, while the record of earned minutes
        // below is the real one and reads what the earlier launch kept.
        scope->Bind<game::statistics::IncomePerMinute>().FromInstance(income);
        scope->Bind<game::statistics::EarnedIncomePerMinute>();
        scope->Bind<game::statistics::Statistics>();
        // The configuration is read through the pointer at this moment; a test that wants another
        // one sets it before it launches.
        game::offline::OfflineServiceInstaller::BindServices(*scope, *config);
        scope->Start();
    }
    OfflineService& Service() { return scope->Resolve<OfflineService>(); }
    double Soft() { return state.wallet.GetSlotData("resources/soft").Value(); }

    // Members are destroyed in reverse order: the scope, then the launch, and only then the state,
    // preferences and clock they refer to. Keep new members in an order that preserves this.
    testing_support::ManualClock wall;
    engine::MemoryPreferences clockPreferences;
    engine::MemoryPreferences gamePreferences;
    game_test::GameState state{gamePreferences};
    game::offline::OfflineServiceConfig* config =
        state.assets.Load<game::offline::OfflineServiceConfig>("Configs/Offline/OfflineServiceConfig");
    game::production::ProductionModelsContainer noProductions;
    FixedIncome income{noProductions};
    std::vector<double> earnedMinutes;
    std::optional<testing_support::Launch> launch;
    std::optional<game::offline::OfflineDiContainer> scope;
};

struct Absence {
    const char* name;
    double away;
    bool window;
    double revenue;

    // GoogleTest finds this by its name and prints the case's name instead of the raw bytes of the
    // struct.
    friend void PrintTo(const Absence& absence, std::ostream* out) { *out << absence.name; }
};

class OfflineAbsences : public OfflineTest, public ::testing::WithParamInterface<Absence> {};

TEST_P(OfflineAbsences, TheWindowIsDueOnlyPastTheMinimumAndPaysWholeMinutesUpToTheLimit) {
    ReturnAfter(GetParam().away);
    auto& step = scope->Resolve<core::startup::IBootstraper>();
    bool completed = false;
    bool shown = false;
    engine::Owner owner;
    // Without a window the step completes inside Run, so a later subscription would miss it.
    step.OnComplete().Subscribe(owner, [&] { completed = true; });
    Service().OnShowOfflineWindow.Subscribe(owner, [&] { shown = true; });

    step.Run();
    EXPECT_EQ(shown, GetParam().window);
    EXPECT_EQ(completed, !GetParam().window) << "with a window due, the step waits for it";
    EXPECT_DOUBLE_EQ(Service().GetOfflineRevenue(), GetParam().revenue);
    if (GetParam().window) {
        // Closing the window is what lets the step complete, without any payment having been
        // taken.
        Service().CloseOfflineWindow();
        EXPECT_TRUE(completed);
    }
}

// Exactly 120 seconds is not past the minimum, so no window is due, though the revenue is already
// 50 + 2 x 50 = 150. 179 seconds still count two minutes. Longer absences stop at 7200 seconds,
// 120 minutes, for 6050. A negative absence counts no minutes and leaves the fixed 50.
INSTANTIATE_TEST_SUITE_P(
    Absences, OfflineAbsences,
    ::testing::Values(Absence{"exactly_the_minimum", 120, false, 50 + 50 * 2},
                      Absence{"just_past_it_counts_two_minutes", 179, true, 50 + 50 * 2},
                      Absence{"three_hours_count_the_two_hour_limit", 3 * 3600, true, 50 + 50 * 120},
                      Absence{"clock_set_back_a_day", -86400, false, 50},
                      Absence{"clock_forward_ten_years", 10 * 365.25 * 86400, true, 50 + 50 * 120}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfflineTest, TheRevenueIsPaidOnceALaunchAtTheFirstMultiplierAsked) {
    ReturnAfter(600);
    // 600 seconds are 10 minutes at half of 100, so 50 + 500 = 550.
    EXPECT_EQ(Service().GetOfflineRevenue(), 50 + 50 * 10);
    income.perMinute = 200;
    EXPECT_EQ(Service().GetOfflineRevenue(), 50 + 100 * 10) << "the present income counts at each request";

    // The multiplier applies to the whole sum, fixed coins included. Later calls return false and
    // leave the wallet alone, whatever multiplier they ask for.
    EXPECT_TRUE(Service().AddRevenue(2));
    EXPECT_EQ(Soft(), 2 * 1050);
    EXPECT_FALSE(Service().AddRevenue(2)) << "a second advert success pays nothing";
    EXPECT_FALSE(Service().AddRevenue(3));
    EXPECT_EQ(Soft(), 2 * 1050);
}

TEST_F(OfflineTest, AnAbsenceOfferedAndNotPaidIsOfferedAgainAtTheNextLaunchUntilItIsPaid) {
    struct Case {
        double offered;
        double then;
        double away;
    };
    const Case cases[] = {
        {600, 5, 605},            // closed with the window up, back five seconds later
        {600, 60, 660},           // an absence too short for a window of its own is added all the same
        {600, -86400, 600},       // a clock set back takes nothing from what was offered
        {3 * 3600, 3600, 14400},  // the sum is counted up to the limit
    };
    for (const Case& c : cases) {
        scope.reset();
        launch.reset();
        // Emptied so that an absence left unpaid by one case is not added to the next. The launch
        // refers to these preferences, so it is gone before they are replaced.
        clockPreferences = engine::MemoryPreferences();
        ReturnAfter(c.offered);
        // Nothing was paid in between, so the second launch has to count the first absence as well
        // as its own.
        Relaunch(c.then);
        EXPECT_EQ(Service().OfflineTimeInSeconds(), c.away) << c.offered << " s offered, then " << c.then << " s";
        bool shown = false;
        engine::Owner owner;
        Service().OnShowOfflineWindow.Subscribe(owner, [&] { shown = true; });
        Service().Initialize();
        EXPECT_TRUE(shown) << c.offered << " s offered, then " << c.then << " s";
        // 605 seconds give 10 whole minutes, 550 coins; 14400 are cut to 7200 and give 120
        // minutes, 6050 coins.
        const double minutes = std::min(c.away, 7200.0) / 60;
        EXPECT_EQ(Service().GetOfflineRevenue(), 50 + 50 * std::floor(minutes));
    }

    // Paid at the second launch, and then only once.
    const double before = Soft();
    ASSERT_TRUE(Service().AddRevenue(2));
    EXPECT_EQ(Soft(), before + 2 * (50 + 50 * 120));
    Relaunch(5);
    EXPECT_EQ(Service().OfflineTimeInSeconds(), 5) << "what was paid is not offered again";
    EXPECT_EQ(Service().GetOfflineRevenue(), 50);
    // The 5 seconds before this were not paid either, yet they are not carried over: the result is
    // 600, not 605.
    Relaunch(600);
    EXPECT_EQ(Service().OfflineTimeInSeconds(), 600);
    ASSERT_TRUE(Service().AddRevenue(1));
    // The payment just made cleared the 600 seconds. In the earlier case with the clock set back
    // they were still owed, and the time stayed at 600.
    Relaunch(-86400);
    EXPECT_EQ(Service().OfflineTimeInSeconds(), -86400) << "with nothing left unpaid a clock set back offers nothing";
}

TEST_F(OfflineTest, TheIncomeAMinuteIsNoMoreThanTheProductionsWereLatelyPaidAMinute) {
    struct Case {
        const char* name;
        std::vector<double> earned;
        double revenue;
    };
    // Ten minutes away at half the income a minute, over an estate that could make 100 a minute.
    const Case cases[] = {{"nothing_kept_yet", {}, 50 + 50 * 10},
                          {"paid_less", {20, 40}, 50 + 15 * 10},
                          {"paid_nothing", {0}, 50},
                          {"paid_more", {400}, 50 + 50 * 10}};
    for (const Case& c : cases) {
        scope.reset();
        launch.reset();
        clockPreferences = engine::MemoryPreferences();  // each case a game of its own
        // Set before the return, because ReturnAfter hands these minutes to the earlier launch to
        // store.
        earnedMinutes = c.earned;
        ReturnAfter(600);
        EXPECT_EQ(Service().GetOfflineRevenue(), c.revenue) << c.name;
    }
}

TEST_F(OfflineTest, ARaisedLimitCountsAtOnceAndTheShippedMaximumLiesAboveTheDefaultLimit) {
    ReturnAfter(5 * 3600);
    EXPECT_EQ(Service().GetOfflineRevenue(), 50 + 50 * 120);
    // No new launch is needed: the limit is looked up at each request. Of the 300 minutes away 240
    // now count, for 12050 coins.
    state.parameters.GetParameter<game::parameters::OfflineTimeLimit>().SetValue(4 * 3600);
    EXPECT_EQ(Service().GetOfflineRevenue(), 50 + 50 * 240);
    EXPECT_GT(scope->Resolve<game::offline::OfflineTimeLimitService>().GetMaxOfflineTimeSeconds(), 7200)
        << "else the store's limit product would lower the limit";
}

TEST_F(OfflineTest, TheLimitProductRaisesTheLimitUpToTheMostAllowedAndBringsAHigherOneDownToIt) {
    struct Case {
        double limit;
        int max;
        double after;
    };
    // The product adds 3600 seconds, then the maximum applies: 7200 becomes 10800 under 14400, but
    // 9000 under 9000. A limit of 20000 ends at 14400, lower than it began.
    const Case cases[] = {{7200, 14400, 10800}, {7200, 9000, 9000}, {20000, 14400, 14400}};
    for (const Case& c : cases) {
        game::offline::OfflineServiceConfig limitOnly;
        engine::json::Read(R"({"_maxOfflineTimeSeconds":)" + std::to_string(c.max) + "}", limitOnly);
        config = &limitOnly;
        // The absence does not matter here; the call rebuilds the scope so that it takes the
        // configuration just set.
        ReturnAfter(0);
        auto& limit = state.parameters.GetParameter<game::parameters::OfflineTimeLimit>();
        // The parameters outlive the launches, so the limit left by the case before is overwritten
        // each time.
        limit.SetValue(c.limit);
        game::store::OfflineTimeLimitPurchaseCommand(*scope, state.parameters, 3600).Execute();
        EXPECT_EQ(limit.GetValue(), c.after) << c.limit << " s, most " << c.max;
        // The scope was filled from this iteration's local configuration, so it goes before that
        // object does.
        scope.reset();
    }
}

}  // namespace
