/*
 * Checks how trackers turn counter changes into progress towards a target, and how that progress
 * survives a restart. The provider picks a factory by the kind of the data and hands out one
 * controller per tracker key; the controller follows its counter only after StartTracking. Two
 * choices shape the result: whether the counter's value is copied or its steps are added, and
 * whether the count begins in the past or when the tracker is made. Progress is stored under the
 * tracker key, apart from the counters.
 */
#include <gtest/gtest.h>

#include "game/quests/AchievementTrackerFactory.h"
#include "game/quests/AchievementsContainer.h"
#include "game/quests/CompositeTrackable.h"
#include "game/quests/TrackerProvider.h"
#include "support/StoreFixture.h"

namespace {

using namespace game::quests;

class Key : public core::IKeyHolder {
public:
    explicit Key(std::string key) : _key(std::move(key)) {}
    std::string GetKey() const override { return _key; }

private:
    std::string _key;
};

// The settings a test may vary. An empty tracker key means that the counter's own key is used.
struct Tracking {
    std::string trackerKey;
    double target = 10;
    TrackRelativity relativity = TrackRelativity::Absolute;
    ProgressUpdateMethod method = ProgressUpdateMethod::IncrementValue;
};

class CounterData : public IAchievementTrackingData {
public:
    CounterData(std::string slot, Tracking tracking) : _slot(std::move(slot)), _tracking(std::move(tracking)) {}
    std::string TrackerKey() const override {
        // Two data objects for the same counter share one tracker unless they are given different
        // tracker keys.
        return _tracking.trackerKey.empty() ? _slot.GetKey() : _tracking.trackerKey;
    }
    double TargetValue() const override { return _tracking.target; }
    TrackRelativity GetTrackRelativity() const override { return _tracking.relativity; }
    ProgressUpdateMethod UpdateMethod() const override { return _tracking.method; }
    const core::IKeyHolder& AchievementKeyHolder() const override { return _slot; }

private:
    Key _slot;
    Tracking _tracking;
};

/// Data of a kind that no factory here serves.
class OtherKindData : public ITrackingData {
public:
    std::string TrackerKey() const override { return "other"; }
    double TargetValue() const override { return 1; }
    TrackRelativity GetTrackRelativity() const override { return TrackRelativity::Absolute; }
    ProgressUpdateMethod UpdateMethod() const override { return ProgressUpdateMethod::SetCurrentValue; }
    // The provider chooses a factory by this type, so a type of its own makes the data unknown to
    // it.
    std::type_index Kind() const override { return typeid(OtherKindData); }
};

/// A tracker over a composite, to see members join.
class SumFactory : public TrackerFactory<IAchievementTrackingData> {
public:
    using TrackerFactory::TrackerFactory;
    // Public and shared with the tracker, so a test can add members after tracking has started.
    std::shared_ptr<CompositeTrackable> composite = std::make_shared<CompositeTrackable>(CompositeTrackable::Sum);
    std::shared_ptr<ITrackerController> Create(const IAchievementTrackingData& data) override {
        return CreateTracker(data, composite);
    }
};

// Current and target as one value, so that a single comparison checks both.
struct Progress {
    double current;
    double target;
    friend bool operator==(const Progress&, const Progress&) = default;
};

/// One launch of the tracking side: counters restored by their caretaker, and a provider over the achievement
/// factory.
struct TrackersFixture : testing_support::StoreFixture {
    std::unique_ptr<AchievementsContainer> slots;
    std::unique_ptr<AchievementsContainerCaretaker> caretaker;
    std::unique_ptr<AchievementTrackerFactory> factory;
    std::unique_ptr<TrackerProvider> provider;

    TrackersFixture() { Launch(); }

    // The provider holds a plain pointer to the factory, and the factory and caretaker are built
    // over the counters, so they are dropped in that order before Restart. The counters are
    // restored before any tracker is made.
    void Launch() {
        provider.reset();
        factory.reset();
        caretaker.reset();
        slots.reset();
        Restart();
        slots = std::make_unique<AchievementsContainer>();
        caretaker = std::make_unique<AchievementsContainerCaretaker>(*store, *slots);
        factory = std::make_unique<AchievementTrackerFactory>(container->Resolve<core::startup::ICreator>(), *slots);
        provider = std::make_unique<TrackerProvider>(std::vector<TrackerFactoryBase*>{factory.get()});
    }

    // Finds the counter or makes it at 0, so a test can use any key without preparing it.
    AchievementSlot& Slot(const std::string& key) { return *slots->AddAchievement(key); }
    // The data object lives only for the length of the Create call.
    std::shared_ptr<ITrackerController> Track(const std::string& slot, Tracking tracking = {}) {
        return provider->Create(CounterData(slot, std::move(tracking)));
    }
    static Progress Of(const ITrackerController& tracker) {
        return {tracker.Progress().CurrentValue(), tracker.Progress().TargetValue()};
    }
};

TEST_F(TrackersFixture, ASetCurrentValueTrackerReportsItsGoalOnceAndThenStopsFollowing) {
    Slot("completed_orders").SetNewValue(7);
    auto tracker = Track("completed_orders", {.method = ProgressUpdateMethod::SetCurrentValue});
    int goals = 0;
    engine::Owner quest;
    tracker->OnGoal().Subscribe(quest, [&] { ++goals; });

    tracker->StartTracking();
    // The counter was at 7 before the tracker existed, and starting copies that value at once.
    EXPECT_EQ(Of(*tracker), (Progress{7, 10}));
    Slot("completed_orders").SetNewValue(10);
    Slot("completed_orders").SetNewValue(12);
    // Reaching 10 ends the tracking, so the later 12 is not taken over and the goal is not told
    // again.
    EXPECT_EQ(Of(*tracker), (Progress{10, 10}));
    EXPECT_EQ(goals, 1);
    EXPECT_NE(Stored("completed_orders").find(R"("CurrentValue":10)"), std::string::npos);
}

TEST_F(TrackersFixture, AnIncrementalTrackerCountsStepsTowardsTheTargetsSignOnly) {
    struct Case {
        double target;
        std::vector<double> values;
        std::vector<double> progress;
    };
    // The counter starts at 0. For target 10, the step to 5 adds 5, the drop to 3 adds nothing but
    // becomes the new starting point, and the rise to 6 adds 3, giving 8. For target -10, the step
    // to -2 adds its size, 2. Target 0 has no direction, so no step counts.
    const std::vector<Case> cases = {
        {10, {5, 3, 6}, {5, 5, 8}},
        {-10, {-2, 1, -4}, {2, 2, 2}},  // progress only grows, so a negative target is met by the first step
        {0, {5, -5}, {0, 0}},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A new counter for each case, so neither its value nor the progress stored under the same
        // key leaks into the next one.
        const std::string key = "counter" + std::to_string(n++);
        auto tracker = Track(key, {.target = c.target});
        int goals = 0;
        engine::Owner quest;
        tracker->OnGoal().Subscribe(quest, [&] { ++goals; });
        tracker->StartTracking();
        std::vector<double> seen;
        for (double value : c.values) {
            Slot(key).SetNewValue(value);
            seen.push_back(tracker->Progress().CurrentValue());
        }
        EXPECT_EQ(seen, c.progress) << "target " << c.target;
        // Expected goals: none for 10, since 8 falls short; one for -10, since 2 is above it; and
        // none for 0, as no step ever counts.
        EXPECT_EQ(goals, c.target == 0 ? 0 : (seen.back() >= c.target ? 1 : 0)) << "target " << c.target;
    }
    auto setTracker = Track("zero", {.target = 0, .method = ProgressUpdateMethod::SetCurrentValue});
    int goals = 0;
    engine::Owner quest;
    setTracker->OnGoal().Subscribe(quest, [&] { ++goals; });
    setTracker->StartTracking();
    EXPECT_EQ(goals, 1) << "a set tracker with target 0 is done as soon as it starts";
}

TEST_F(TrackersFixture, AnAbsoluteIncrementalTrackerCountsThePastOnceAcrossLaunches) {
    Slot("collected_bushes").SetNewValue(4);
    auto tracker = Track("collected_bushes");
    tracker->StartTracking();
    EXPECT_EQ(tracker->Progress().CurrentValue(), 4) << "followed from the first start, the counter so far counts";
    // Counter and progress are now both at 5, and both are stored. The launches below must still
    // read 5, not 10.
    Slot("collected_bushes").AddValue(1);

    for (int launch = 0; launch < 2; ++launch) {
        Launch();
        tracker = Track("collected_bushes");
        tracker->StartTracking();
        EXPECT_EQ(tracker->Progress().CurrentValue(), 5) << "launch " << launch << ": nothing is counted twice";
    }
    // Following goes on after the restarts: 5 + 2 = 7.
    Slot("collected_bushes").AddValue(2);
    EXPECT_EQ(tracker->Progress().CurrentValue(), 7);
}

TEST_F(TrackersFixture, ARelativeIncrementalTrackerCountsOnlyWhatComesAfterItIsMade) {
    Slot("completed_orders").SetNewValue(6);
    const Tracking relative{.trackerKey = "quest-tracker/quest/orders", .relativity = TrackRelativity::Relative};
    auto tracker = Track("completed_orders", relative);
    // The tracker was made when the counter stood at 6, so this step to 7 is its first, even
    // though it is handled only once tracking starts.
    Slot("completed_orders").AddValue(1);  // before it starts, still after it was made
    // The data differs in being absolute, but the key is the same, so the first controller is
    // returned unchanged.
    auto same = provider->Create(CounterData("completed_orders", {.trackerKey = "quest-tracker/quest/orders"}));
    EXPECT_EQ(same, tracker) << "one controller per tracker key, whatever the rest of the data says";
    tracker->StartTracking();
    EXPECT_EQ(tracker->Progress().CurrentValue(), 1);

    Launch();
    // The counter goes from 7 to 10 with no tracker made. The new one takes 10 as its starting
    // point and keeps the stored 1, so only the next step, to 11, adds to it.
    Slot("completed_orders").AddValue(3);  // while no tracker followed
    tracker = Track("completed_orders", relative);
    tracker->StartTracking();
    EXPECT_EQ(tracker->Progress().CurrentValue(), 1);
    Slot("completed_orders").AddValue(1);
    EXPECT_EQ(tracker->Progress().CurrentValue(), 2);
}

TEST_F(TrackersFixture, MembersJoiningAComposite) {
    AchievementSlot first(3);
    AchievementSlot second(4);
    // The first round starts without progress, the second with a stored 2.
    for (const bool stored : {false, true}) {
        Restart();
        if (stored) {
            preferences.SetString("sum", R"({"CurrentValue":2})");
        }
        SumFactory sums(container->Resolve<core::startup::ICreator>());
        auto tracker = sums.Create(CounterData("unused", {.trackerKey = "sum", .target = 100}));
        tracker->StartTracking();
        sums.composite->AddTrackable(first);
        sums.composite->AddTrackable(second);
        // Without stored progress the joining members add 3 + 4 = 7. With 2 stored they add
        // nothing, since their amounts may already be part of it.
        EXPECT_EQ(tracker->Progress().CurrentValue(), stored ? 2 : 7)
            << "goods already there count only for a tracker that has counted nothing yet";
        first.AddValue(2);
        // Once joined, a member's steps count in both rounds: 7 + 2 = 9 and 2 + 2 = 4.
        EXPECT_EQ(tracker->Progress().CurrentValue(), stored ? 4 : 9);
        // Puts the slot back to 3, because both slots outlive the round and the next one expects
        // the same amounts.
        first.AddValue(-2);
    }
}

TEST_F(TrackersFixture, StoredProgressWaitsForItsSetterAndTheProviderKnowsItsKinds) {
    // The stored 12 is past the default target of 10, yet no goal is told: the first value handled
    // is the counter's 3, which is below it.
    preferences.SetString("hired_workers", R"({"CurrentValue":12})");
    Launch();
    Slot("hired_workers").SetNewValue(3);
    auto tracker = Track("hired_workers", {.method = ProgressUpdateMethod::SetCurrentValue});
    int goals = 0;
    engine::Owner quest;
    tracker->OnGoal().Subscribe(quest, [&] { ++goals; });
    EXPECT_EQ(tracker->Progress().CurrentValue(), 12);
    tracker->StartTracking();
    EXPECT_EQ(tracker->Progress().CurrentValue(), 3) << "the first handled value replaces the stored progress";
    EXPECT_EQ(goals, 0);

    // Data of a kind that no factory serves gives null, so callers must check the result.
    EXPECT_EQ(provider->Create(OtherKindData()), nullptr);
    // An update method with no matching handler throws as soon as the tracker is made, before any
    // tracking starts.
    EXPECT_THROW(Track("broken", {.method = static_cast<ProgressUpdateMethod>(0)}), std::out_of_range);
}

}  // namespace
