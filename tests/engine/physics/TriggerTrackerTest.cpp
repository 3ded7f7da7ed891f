#include "engine/physics/TriggerTracker.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine::physics {
namespace {

using enum TriggerPhase;

std::vector<BodyId> Sorted(std::vector<BodyId> bodies) {
    std::ranges::sort(bodies);
    bodies.erase(std::unique(bodies.begin(), bodies.end()), bodies.end());
    return bodies;
}

// A step in which every body has moved, and all listen to stays: `pairs` are all that overlap.
std::vector<TriggerEvent> Step(TriggerTracker& tracker, std::vector<std::pair<BodyId, BodyId>> pairs) {
    std::vector<BodyId> bodies;
    for (const auto& list : {tracker.Pairs(), pairs}) {
        for (const auto& [a, b] : list) {
            bodies.insert(bodies.end(), {a, b});
        }
    }
    bodies = Sorted(bodies);
    std::vector<TriggerEvent> events;
    tracker.Step(bodies, std::move(pairs), bodies, events);
    return events;
}

TEST(TriggerTrackerTest, EnterThenStayEachStepThenExit) {
    TriggerTracker tracker;
    // Already overlapping on the first step, as at activation: that is an enter.
    EXPECT_EQ(Step(tracker, {{2, 1}}), (std::vector<TriggerEvent>{{Enter, 1, 2}}));
    EXPECT_EQ(Step(tracker, {{1, 2}}), (std::vector<TriggerEvent>{{Stay, 1, 2}}));
    EXPECT_EQ(Step(tracker, {{1, 2}}), (std::vector<TriggerEvent>{{Stay, 1, 2}}));
    EXPECT_TRUE(tracker.Inside(2, 1));
    EXPECT_EQ(Step(tracker, {}), (std::vector<TriggerEvent>{{Exit, 1, 2}}));
    EXPECT_FALSE(tracker.Inside(1, 2));
    EXPECT_TRUE(Step(tracker, {}).empty());
}

TEST(TriggerTrackerTest, ExitsComeFirstAndOrderIsById) {
    TriggerTracker tracker;
    Step(tracker, {{5, 1}, {3, 1}});
    // The mover 1 leaves trigger 3 and enters trigger 4 in the same step while it stays in 5.
    EXPECT_EQ(Step(tracker, {{1, 5}, {4, 1}}), (std::vector<TriggerEvent>{{Exit, 1, 3}, {Enter, 1, 4}, {Stay, 1, 5}}));
}

TEST(TriggerTrackerTest, RemovedBodyExitsAllItsPairsAtOnceAndMayEnterAgain) {
    TriggerTracker tracker;
    Step(tracker, {{1, 2}, {2, 3}, {3, 4}});
    std::vector<TriggerEvent> exits;
    tracker.Remove(2, exits);
    EXPECT_EQ(exits, (std::vector<TriggerEvent>{{Exit, 1, 2}, {Exit, 2, 3}}));
    EXPECT_EQ(tracker.Count(), 1U);
    // Switched on again while still overlapping: it enters anew rather than staying.
    EXPECT_EQ(Step(tracker, {{1, 2}, {3, 4}}), (std::vector<TriggerEvent>{{Enter, 1, 2}, {Stay, 3, 4}}));
}

// The pairs of bodies that did not change are kept without being found again; a pair with neither body among those
// that listen stays silently, while enters and exits are told all the same.
TEST(TriggerTrackerTest, KeepsThePairsOfUnchangedBodiesAndTellsStaysOnlyToListeners) {
    TriggerTracker tracker;
    Step(tracker, {{1, 2}, {3, 4}, {5, 6}});
    const std::vector<BodyId> listening{2, 5};
    std::vector<TriggerEvent> events;
    tracker.Step({}, {}, listening, events);  // nothing moved
    EXPECT_EQ(events, (std::vector<TriggerEvent>{{Stay, 1, 2}, {Stay, 5, 6}}));
    events.clear();
    tracker.Step({3, 7}, {{7, 3}}, listening, events);  // 3 leaves 4 for 7
    EXPECT_EQ(events, (std::vector<TriggerEvent>{{Exit, 3, 4}, {Stay, 1, 2}, {Enter, 3, 7}, {Stay, 5, 6}}));
    events.clear();
    tracker.Step({1, 3}, {{1, 2}}, {}, events);
    EXPECT_EQ(events, (std::vector<TriggerEvent>{{Exit, 3, 7}}));
    EXPECT_EQ(tracker.Pairs(), (std::vector<std::pair<BodyId, BodyId>>{{1, 2}, {5, 6}}));
}

// Changed bodies are picked out among the kept pairs by either id, however large, and an unchanged body whose id is
// a multiple of 64 away from a changed one keeps its pair.
TEST(TriggerTrackerTest, ChangedBodiesAreFoundByEitherIdAmongThoseAlike) {
    TriggerTracker tracker;
    Step(tracker, {{1, 2}, {3, 65}, {66, 130}, {4, 200}});
    std::vector<TriggerEvent> events;
    tracker.Step({65, 130, 200}, {{200, 4}}, {}, events);
    EXPECT_EQ(events, (std::vector<TriggerEvent>{{Exit, 3, 65}, {Exit, 66, 130}}));
    EXPECT_EQ(tracker.Pairs(), (std::vector<std::pair<BodyId, BodyId>>{{1, 2}, {4, 200}}));
}

}  // namespace
}  // namespace engine::physics
