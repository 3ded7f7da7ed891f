/*
 * Takes a booster through its cycle of cooldown, offer, boost and cooldown again, and checks its
 * status, stored record, timers and what its view is told. A launch wires a counting booster to a
 * recording view and runs it in short frames. Clock and preferences live in the fixture, outside
 * the launch, so a second launch picks up what the first one stored. Later tests add adverts whose
 * answers are held back, and the last one checks the range of a reward on its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/startup/ICreator.h"
#include "engine/assets/Json.h"
#include "game/ads/HeldAdverts.h"
#include "game/boosters/BoosterContainers.h"
#include "game/boosters/BoosterKinds.h"
#include "game/boosters/BoosterRunner.h"
#include "support/Launch.h"

namespace {

using ads_test::HeldAdverts;

using game::boosters::BoosterConfig;
using game::boosters::BoosterMemento;
using game::boosters::BoosterStatus;
using game::boosters::Conditions;

/// A booster that counts what its kind is asked to do.
class CountingBooster : public game::boosters::BoosterModel {
public:
    ENGINE_INJECT(CountingBooster(const BoosterConfig& config, Conditions conditions))
        : BoosterModel(config, std::move(conditions)) {}

    // Shows the number of updates, so the reward text changes with each refresh of the offer.
    std::string RewardString() const override { return "+" + std::to_string(updates); }
    void Update() override { ++updates; }

    // The counts belong to this object and start at zero on each launch, so after a relaunch they
    // tell what the new launch did.
    int updates = 0;
    int boosts = 0;
    int undos = 0;

protected:
    void BoostAction() override { ++boosts; }
    void UndoBoostAction() override { ++undos; }
};

/// Writes down what a view is told, in order.
class RecordingView : public game::boosters::IBoosterView {
public:
    engine::Event<>& OnInitialized() override { return _initialized; }
    void OnPreAvailable() override { calls.emplace_back("coming"); }
    void OnAvailable() override { calls.emplace_back("shown"); }
    void OnCooldown(bool rejected) override { calls.emplace_back(rejected ? "cooldown rejected" : "cooldown"); }
    void OnBoost(const std::shared_ptr<core::clock::Time>& start, float duration) override {
        // A missing start and a null time both count as "from now". The duration loses its
        // fraction, so 30.0 is written as 30.
        calls.push_back(std::string(start && !start->IsNull() ? "boost from saved start " : "boost from now ") +
                        std::to_string(static_cast<int>(duration)));
    }
    bool IsInitialized() const override { return true; }

    std::vector<std::string> calls;

private:
    engine::Event<> _initialized;
};

/// A condition the test switches.
class Switch : public game::boosters::IConditionChecker {
public:
    engine::Event<>& OnConditionMet() override { return _met; }
    bool IsConditionMet() const override { return on; }
    void Run() override {}
    // Raises the event for true alone. Setting false, or writing the field directly, changes the
    // answer without telling anyone.
    void Set(bool value) {
        on = value;
        if (on) {
            _met.Raise();
        }
    }
    bool on = false;

private:
    engine::Event<> _met;
};

/// One launch of one booster over preferences that outlive it: cooldown 10 s, offer 20 s shown after 2 s.
struct OneLaunch {
    OneLaunch(testing_support::ManualClock& wall, engine::MemoryPreferences& preferences, const BoosterConfig& config,
              Conditions conditions)
        : launch(wall, preferences) {
        // The order matters: the container starts before the booster is created from it, and the
        // view is added before the run, because the run already announces the first status.
        launch.container.Start();
        booster = &factory.Create<CountingBooster>(std::move(conditions), config);
        booster->Kernel().AddView(view);
        booster->Runner().Run();
    }

    // The cast to a reference throws std::bad_cast if the factory made another kind, so a wrong
    // model cannot go unnoticed.
    CountingBooster& Model() const { return dynamic_cast<CountingBooster&>(booster->Model()); }
    BoosterStatus Status() const { return booster->Model().CurrentStatus().Value(); }
    std::shared_ptr<BoosterMemento> Record() { return launch.store.GetData<BoosterMemento>("test_booster"); }
    std::shared_ptr<core::clock::Wait> Timer(const std::string& name) {
        return launch.store.GetData<core::clock::Wait>("test_booster/timers/" + name);
    }
    // Steps of 0.1 s, so 10.5 gives 105 frames and a timer ends close to its time rather than a
    // whole second late.
    void Seconds(double seconds) { launch.Frames(static_cast<int>(seconds * 10), 0.1); }

    // Declared first because the factory below refers to its container.
    testing_support::Launch launch;
    game::boosters::BoostersContainer registry;
    game::boosters::BoosterFactory factory{launch.container, registry};
    RecordingView view;
    // Borrowed from the factory; null until the constructor body has run.
    game::boosters::BoosterContainer* booster = nullptr;
};

struct BoosterCycle : ::testing::Test {
    // Must come before Launch, which hands the config on. A duration of 0 makes the boost instant,
    // and one above 0 makes it last. The number is spliced in as text, so 30 becomes 30.000000,
    // which is still valid JSON.
    void Configure(double duration) {
        engine::json::Read(
            R"({"Metadata":{"Key":"test_booster","AnalyticsKey":"test_placement","Cooldown":10,"Duration":)" +
                std::to_string(duration) + R"(,"AvailableTime":20,"AvailableDelay":2}})",
            config);
    }
    OneLaunch& Launch(Conditions conditions = {}) {
        // Ends the running launch before the next is built, so the new one knows just what was
        // stored. References to the earlier launch are invalid from here on.
        game.reset();
        return game.emplace(wall, preferences, config, std::move(conditions));
    }

    // Clock and preferences are declared before the launch that uses them and so are destroyed
    // after it.
    testing_support::ManualClock wall;
    engine::MemoryPreferences preferences;
    BoosterConfig config;
    std::optional<OneLaunch> game;
};

TEST_F(BoosterCycle, AFirstLaunchCoolsDownThenOffersAfterTheDelayThenLapsesIntoAFreshCooldown) {
    Configure(0);
    OneLaunch& g = Launch();
    EXPECT_EQ(g.Status(), BoosterStatus::Cooldown);
    EXPECT_EQ(g.Record()->CurrentStatus, BoosterStatus::Cooldown);
    EXPECT_TRUE(g.Timer("cooldown")->Started());
    // Half a second past the 10 s cooldown, so that frame rounding cannot decide the result. The
    // same margin is used throughout.
    g.Seconds(10.5);
    EXPECT_EQ(g.Status(), BoosterStatus::Available);
    EXPECT_FALSE(g.Timer("cooldown")->Started()) << "the ended cooldown's record is cleared";
    g.Seconds(2.5);
    const int updatesWhenShown = g.Model().updates;
    g.Seconds(20);
    EXPECT_EQ(g.Status(), BoosterStatus::Cooldown);
    EXPECT_EQ(g.Model().updates, updatesWhenShown + 2) << "a lapse refreshes the offer twice";
    // The offer comes at about 10 s, is shown at about 12 s and lapses at about 30 s. Each
    // cooldown entered without a boost is told to the view twice.
    EXPECT_EQ(g.view.calls, (std::vector<std::string>{"cooldown rejected", "cooldown rejected", "coming", "shown",
                                                      "cooldown rejected", "cooldown rejected"}));
}

TEST_F(BoosterCycle, AnOfferThatEndsWithinItsDelayIsNeverShown) {
    Configure(0);
    OneLaunch& g = Launch();
    g.Seconds(10.5);
    ASSERT_EQ(g.Status(), BoosterStatus::Available);
    // Comes about half a second into the 2 s delay. The 3 s that follow pass the moment when the
    // offer would have been shown, so a delay left running would add "shown".
    g.booster->Controller().GoCooldown();
    g.Seconds(3);
    EXPECT_EQ(g.view.calls.back(), "cooldown rejected");
    EXPECT_EQ(std::count(g.view.calls.begin(), g.view.calls.end(), "shown"), 0);
}

TEST_F(BoosterCycle, AnOfferDoesNotLapseWhileItsAdvertIsOnScreen) {
    Configure(0);
    OneLaunch& g = Launch();
    g.Seconds(10.5);
    g.booster->Controller().HoldAvailability();
    // Passes the end of the 20 s offer while it is held. The release then has to apply the lapse
    // at once, since no frame runs before the next check.
    g.Seconds(25);
    EXPECT_EQ(g.Status(), BoosterStatus::Available);
    g.booster->Controller().ReleaseAvailability();
    EXPECT_EQ(g.Status(), BoosterStatus::Cooldown) << "the lapse that waited comes at the release";
}

TEST_F(BoosterCycle, AnInstantBoostIsStoredAsCooldownAndItsViewsSeeItComeFromTheBoost) {
    Configure(0);
    OneLaunch& g = Launch();
    g.Seconds(10.5);
    g.booster->Controller().Boost();
    EXPECT_EQ(g.Model().boosts, 1);
    EXPECT_EQ(g.Status(), BoosterStatus::Cooldown);
    EXPECT_EQ(g.Record()->CurrentStatus, BoosterStatus::Cooldown);
    // The plain "cooldown" tells the view that the player took the boost; an offer that lapsed
    // says "cooldown rejected".
    EXPECT_EQ(g.view.calls.back(), "cooldown");
    EXPECT_TRUE(g.Timer("cooldown")->Started());
}

TEST_F(BoosterCycle, ALongBoostRunsOnAcrossARelaunchAndIsUndoneAtItsEnd) {
    Configure(30);
    Launch();
    game->Seconds(10.5);
    game->booster->Controller().Boost();
    EXPECT_EQ(game->Status(), BoosterStatus::Boost);
    EXPECT_EQ(game->view.calls.back(), "boost from now 30");
    EXPECT_EQ(game->Record()->CurrentStatus, BoosterStatus::Boost);
    EXPECT_TRUE(game->Record()->BoostWait->Started());
    game->Seconds(10);

    OneLaunch& again = Launch();
    EXPECT_EQ(again.Status(), BoosterStatus::Boost);
    EXPECT_EQ(again.Model().boosts, 1) << "the restore applies the effect again";
    EXPECT_EQ(again.view.calls.front(), "boost from saved start 30");
    // The 10 s before the relaunch and these 15 make 25 of 30, so the boost still runs. Six more
    // make 31 and end it.
    again.Seconds(15);
    EXPECT_EQ(again.Status(), BoosterStatus::Boost) << "10 s were spent before the relaunch, not 30";
    again.Seconds(6);
    EXPECT_EQ(again.Model().undos, 1);
    EXPECT_EQ(again.Status(), BoosterStatus::Cooldown);
    EXPECT_FALSE(again.Timer("long-boost")->Started());
    EXPECT_FALSE(again.Record()->BoostWait->Started());
}

TEST_F(BoosterCycle, AClockSetBackNeitherLengthensABoostNorACooldownPastItsOwnLength) {
    Configure(30);
    Launch();
    game->Seconds(10.5);
    game->booster->Controller().Boost();
    game->Seconds(10);

    // Puts the clock back one day, so the saved start lies in the future. Taken as it stands, it
    // would stretch the boost by that day.
    wall.Advance(-86400);
    OneLaunch& again = Launch();
    EXPECT_EQ(again.Status(), BoosterStatus::Boost);
    again.Seconds(31);
    EXPECT_EQ(again.Status(), BoosterStatus::Cooldown) << "the boost ran at most its 30 s from the relaunch";
    EXPECT_EQ(again.Model().undos, 1);

    // The cooldown now running: set back again, it still ends within its own length.
    wall.Advance(-86400);
    // The cooldown began about a second ago by the frames run, but its saved start again lies a
    // day ahead.
    OneLaunch& third = Launch();
    EXPECT_EQ(third.Status(), BoosterStatus::Cooldown);
    third.Seconds(10.5);
    EXPECT_EQ(third.Status(), BoosterStatus::Available) << "the 10 s cooldown ended 10 s after the relaunch";
}

TEST_F(BoosterCycle, AnOfferWaitsForEveryConditionsLatestCheck) {
    Configure(0);
    auto first = std::make_shared<Switch>();
    auto second = std::make_shared<Switch>();
    OneLaunch& g = Launch({first, second});
    g.Seconds(10.5);
    // The cooldown is over but no condition is met, so the booster waits in Pending instead of
    // offering.
    EXPECT_EQ(g.Status(), BoosterStatus::Pending);
    first->Set(true);
    // Written directly, so no event is raised and the booster has no cause to check again yet.
    second->on = true;
    first->Set(false);
    first->on = false;
    // Raises the event while the first condition is off again. A booster that remembered the first
    // one's earlier success would make the offer here.
    second->Set(true);
    EXPECT_EQ(g.Status(), BoosterStatus::Pending) << "the first condition failed its latest check";
    first->Set(true);
    EXPECT_EQ(g.Status(), BoosterStatus::Available);
}

TEST_F(BoosterCycle, AnOfferIsPaidOnceHoweverManyAdvertsSucceedAndAFailedOneLeavesItStanding) {
    Configure(0);
    OneLaunch& g = Launch();
    g.Seconds(10.5);
    HeldAdverts adverts;
    game::ads::CommandAdsFactory commands(adverts, {});
    game::boosters::BoostExecutor executor(g.booster->Controller(), commands, adverts);
    // The offer stands until an advert is answered, so a second tap asks for a second advert. Each
    // takes its own hold on the offer, and one answer releases one hold.
    executor.Boost();
    executor.Boost();
    ASSERT_EQ(adverts.waiting.size(), 2U) << "two taps, two adverts";
    EXPECT_EQ(adverts.places.front(), "test_placement");

    adverts.Answer(0, false);
    EXPECT_EQ(g.Status(), BoosterStatus::Available);
    EXPECT_TRUE(g.booster->Controller().IsAvailabilityHeld()) << "the second advert is still on screen";
    // The success pays and ends the offer, and with the last hold gone nothing keeps the next
    // offer from lapsing.
    adverts.Answer(1, true);
    EXPECT_EQ(g.Model().boosts, 1);
    EXPECT_FALSE(g.booster->Controller().IsAvailabilityHeld());

    // Another offer: a late success, after the offer went, pays nothing.
    g.Seconds(10.5);
    ASSERT_EQ(g.Status(), BoosterStatus::Available);
    executor.Boost();
    // Takes the offer away while its advert is still on screen, so the success that follows finds
    // nothing to pay for.
    g.booster->Controller().GoCooldown();
    adverts.Answer(2, true);
    EXPECT_EQ(g.Model().boosts, 1);
    executor.Boost();
    // Answered adverts stay in the list, so the count of 3 means that the last tap added none.
    EXPECT_EQ(adverts.waiting.size(), 3U) << "no advert is asked for an offer that is not standing";
}

TEST_F(BoosterCycle, WithNoAdvertReadyTheOfferStillLapses) {
    Configure(0);
    OneLaunch& g = Launch();
    g.Seconds(10.5);
    HeldAdverts adverts;
    adverts.ready = false;
    game::ads::CommandAdsFactory commands(adverts, {});
    game::boosters::BoostExecutor(g.booster->Controller(), commands, adverts).Boost();
    EXPECT_FALSE(g.booster->Controller().IsAvailabilityHeld());
    // The 20 s include the delay: the offer began at about 10 s and ends at about 30, before the
    // 31.5 s reached here. Counted from the moment it is shown, it would last until 32.
    g.Seconds(21);
    EXPECT_EQ(g.Status(), BoosterStatus::Cooldown);
    EXPECT_EQ(g.Model().boosts, 0);
}

TEST(WineCarBooster, OffersTwentyOneToTwentyEightCrates) {
    // A fixed seed makes the run repeatable. With 400 draws over eight values, both ends of the
    // range are expected to turn up.
    engine::Random random(7);
    BoosterConfig config;
    game::boosters::WineCarBoosterModel car(config, {}, random);
    // The starting values lie outside the range on the far sides, so the first draw replaces both.
    int lowest = 100;
    int highest = 0;
    for (int i = 0; i < 400; ++i) {
        car.Update();
        lowest = std::min(lowest, car.BarrelsCount);
        highest = std::max(highest, car.BarrelsCount);
    }
    EXPECT_EQ(lowest, 21);
    EXPECT_EQ(highest, 28);
    EXPECT_EQ(car.RewardString(), "+" + std::to_string(car.BarrelsCount));
}

}  // namespace
