/*
 * Steps a truck of the AgentWorld fixture through trips in simulated time and checks what has
 * happened at chosen moments. A test makes a truck, posts orders and then advances the world with
 * Seconds, or with Until, which takes a limit and gives back the time that passed. Progress is
 * read from the loaded and unloaded counters, from the boxes shown on the bed and from which of
 * the places source, target and idle holds the truck. Settings for sleep are written to config
 * before the truck is made.
 */
#include <cmath>

#include "game/transport/agents/AgentWorld.h"

namespace game::transport::test {
namespace {

// Heading in degrees about the vertical axis, taken from +Z towards +X: forward (0, 0, 1) gives 0
// and (1, 0, 0) gives 90. Facing -Z gives 180 or -180 depending on the sign of a tiny x, so checks
// of that heading compare the absolute value.
float Yaw(const engine::Transform& transform) {
    const glm::vec3 forward = transform.Forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

using TripTest = AgentWorld;

TEST_F(TripTest, DrivesLoadsAUnitAQuarterSecondApartUnloadsAndReturns) {
    TransportAgentService& truck = MakeTruck();
    auto order = Post(grapes);
    Post(grapes);
    // No time is stepped between the posts and this call, so the truck first looks at the queue
    // with room for both units.
    truck.SetCapacity(2);

    Until([&] { return Inside(*source, truck); }, 10);
    EXPECT_FALSE(truck.IsAgentFree());
    EXPECT_EQ(orders.Count(), 0);  // both units in one trip
    EXPECT_EQ(order->Count(), 2);
    engine::Transform& body = truck.View().GetMovementComponent().GetTransform();

    const double turning = Until([&] { return loaded > 0; }, 1);  // loading is counted once the truck faces the field
    EXPECT_NEAR(turning, 0.25, 0.05);
    EXPECT_NEAR(Yaw(body), 0, 0.5);
    EXPECT_TRUE(bedObject->ActiveSelf());
    EXPECT_EQ(BoxesShown(), 0);
    // A box appears after 0.25 s, so 0.26 s lands just past the first and the next 0.25 s, at 0.51
    // s, just past the second at 0.5 s.
    Seconds(0.26);
    EXPECT_EQ(BoxesShown(), 1);
    Seconds(0.25);
    EXPECT_EQ(BoxesShown(), 2);
    EXPECT_EQ(unloaded, 0);

    Until([&] { return Inside(*target, truck); }, 10);
    EXPECT_EQ(BoxesShown(), 2);
    const double facing = Until([&] { return unloaded > 0; }, 1);
    EXPECT_NEAR(facing, 0.25, 0.05);
    EXPECT_NEAR(std::fabs(Yaw(body)), 180, 0.5);
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(unloaded, 2);  // one joined command per folded unit
    // The unloading takes 0.75 s, and the remaining 0.1 s is slack for frame steps.
    Seconds(0.85);           // (2 + 1) x 0.25 s of unloading
    EXPECT_EQ(BoxesShown(), 0);
    EXPECT_FALSE(bedObject->ActiveSelf());

    Until([&] { return truck.IsAgentFree(); }, 10);
    EXPECT_TRUE(Inside(*idle, truck));
}

// The second order arrives while the first is being unloaded. The truck becomes free for a moment
// outside its idle place, then busy again within 1.5 s, and the second unload proves that the
// waiting order was carried.
TEST_F(TripTest, StaysOutWhenOrdersWaitAndTakesTheNextOnTheNextTick) {
    TransportAgentService& truck = MakeTruck();
    Post(grapes);
    Until([&] { return Inside(*target, truck); }, 15);
    Post(grapes);  // waits when unloading ends
    Until([&] { return truck.IsAgentFree(); }, 3);
    EXPECT_FALSE(Inside(*idle, truck));
    Until([&] { return !truck.IsAgentFree(); }, 1.5);
    Until([&] { return unloaded == 2; }, 15);
}

TEST_F(TripTest, ParksInTheMiddleOfItsPlaceNotAtItsEdge) {
    TransportAgentService& truck = MakeTruck();
    Post(grapes);
    Until([&] { return unloaded == 1; }, 15);
    Until([&] { return Inside(*idle, truck); }, 10);
    // Inside already holds once the truck has entered the place, so the extra time lets it finish
    // the drive before its distance to the middle is measured.
    Seconds(2);
    const glm::vec3 at = truck.View().GetMovementComponent().GetTransform().Position();
    EXPECT_LT(glm::distance(at, idle->GetTransform().Position()), 0.3F);
}

TEST_F(TripTest, ADueSleeperStopsWhereItUnloadedWhenOrdersWait) {
    config.IsCanSleep = true;
    config.SleepInterval = 5;  // due before the first trip ends
    TransportAgentService& truck = MakeTruck();
    Post(grapes);
    Until([&] { return Inside(*target, truck); }, 15);
    // This order keeps the queue from being empty when unloading ends, which is what separates
    // this case from a truck that goes home to sleep.
    Post(grapes);
    const engine::Transform& body = truck.View().GetMovementComponent().GetTransform();
    Until([&] { return unloaded == 1; }, 5);
    // Sampled at the unload count, before sleep begins, so the exact comparison below covers the
    // rest of the unloading as well as the three seconds asleep.
    const glm::vec3 unloadedAt = body.Position();
    Until([&] { return truck.GetSleepingComponent().IsSleeping(); }, 5);
    Seconds(3);
    EXPECT_EQ(body.Position(), unloadedAt) << "it stays where it unloaded";
    EXPECT_FALSE(Inside(*idle, truck));
    EXPECT_TRUE(truck.IsAgentFree());
    EXPECT_EQ(orders.Count(), 1) << "asleep, it takes nothing";
}

TEST_F(TripTest, UnknownGoodsShowNothingAndStillTakeTheirTime) {
    TransportAgentService& truck = MakeTruck();
    Post(prestigeBarrel);
    Until([&] { return loaded == 1; }, 10);
    // Timed from the loaded count and not from the arrival, so the quarter second of turning is
    // left out of the 0.5 s.
    const double loading = Until([&] { return !Inside(*source, truck); }, 2);
    EXPECT_NEAR(loading, 0.5, 0.05);  // (1 + 1) x 0.25 s, then the truck leaves
    EXPECT_EQ(BoxesShown(), 0);
    EXPECT_FALSE(bedObject->ActiveSelf());
    Until([&] { return unloaded == 1; }, 10);
    Until([&] { return truck.IsAgentFree(); }, 10);
}

TEST_F(TripTest, NoTripBelowCapacityOne) {
    TransportAgentService& truck = MakeTruck();
    truck.SetCapacity(0);
    Post(grapes);
    Seconds(3);
    EXPECT_TRUE(truck.IsAgentFree());
    EXPECT_EQ(orders.Count(), 1);
    // A null task shows that no trip was even started, beyond the order still being in the queue.
    EXPECT_EQ(truck.CurrentSequenceTask, nullptr);
}

TEST_F(TripTest, AnInactiveAgentTakesNothingCountsNoSleepAndIsNoSleeper) {
    config.IsCanSleep = true;
    config.SleepInterval = 2;
    TransportAgentService& truck = MakeTruck();
    Seconds(2.5);
    ASSERT_TRUE(truck.GetSleepingComponent().IsSleeping());
    int woken = 0;
    truck.GetSleepingComponent().Unsleeping.Subscribe(context, [&] { ++woken; });

    // The event is raised inside this call: woken is checked before any time is stepped.
    truck.View().GetMovementComponent().Object().SetActive(false);
    EXPECT_EQ(woken, 1);  // the wake-up button hears that no one sleeps here
    EXPECT_FALSE(truck.GetSleepingComponent().IsSleeping());
    Post(grapes);
    // Twice the sleep interval of 2 s, long enough for a truck that still counted to fall asleep
    // again.
    Seconds(4);
    EXPECT_EQ(orders.Count(), 1);
    EXPECT_EQ(truck.GetSleepingComponent().SleepTimePassed(), 0);
    EXPECT_TRUE(truck.IsAgentFree());
}

TEST_F(TripTest, BreakMidTripSilencesEveryPendingStep) {
    // Broken while turning, while loading, at the target's turn and in the frame after it (the unload call pending).
    struct Case {
        const char* name;
        int at;  // 0 turning at the source, 1 loading, 2 turning at the target, 3 unload call pending
    };
    // The rounds share one world and one queue, so each makes a truck of its own, zeroes the
    // counters and switches its truck off at the end.
    for (Case c : {Case{"turn", 0}, Case{"cargo", 1}, Case{"target turn", 2}, Case{"unload call", 3}}) {
        SCOPED_TRACE(c.name);
        TransportAgentService& truck = MakeTruck(std::string("Truck ") + c.name);
        loaded = unloaded = 0;
        Post(grapes);
        if (c.at <= 1) {
            Until([&] { return Inside(*source, truck); }, 15);
            if (c.at == 1) {
                Until([&] { return loaded == 1; }, 1);
            }
        } else {
            Until([&] { return Inside(*target, truck); }, 30);
            if (c.at == 3) {
                // Stops in the frame where the turn is as good as done while unloaded is still 0,
                // which the check after the break relies on.
                Until([&] { return std::fabs(Yaw(truck.View().GetMovementComponent().GetTransform())) > 179.5F; }, 1);
            }
        }
        // 0 when broken during the first turn and 1 in the other three cases, so the later trip
        // must bring the count to 1 or 2.
        const int loadedBefore = loaded;
        truck.Break();
        EXPECT_EQ(truck.CurrentSequenceTask, nullptr);
        // Longer than a turn of 0.25 s plus (1 + 1) x 0.25 s of cargo work, so a step left over
        // from the broken trip would show up here.
        Seconds(1);
        EXPECT_EQ(loaded, loadedBefore);
        EXPECT_EQ(unloaded, 0);
        EXPECT_EQ(BoxesShown(), 0);
        // A later trip is not stopped by anything of the broken one.
        Post(grapes);
        Until([&] { return unloaded == 1; }, 40);
        EXPECT_EQ(loaded, loadedBefore + 1);
        // An inactive truck takes no orders. Left active, it could take the order meant for the
        // truck of the next round.
        truck.View().GetMovementComponent().Object().SetActive(false);
    }
}

TEST_F(TripTest, SleepsAfterItsIntervalAndATapWakesIt) {
    config.IsCanSleep = true;
    config.SleepInterval = 3;
    TransportAgentService& truck = MakeTruck();
    TransportAgentService& other = MakeTruck("Other");
    // 2.5 s is short of the interval of 3 s, and the further second brings the total to 3.5 s,
    // past it.
    Seconds(2.5);
    EXPECT_FALSE(truck.GetSleepingComponent().IsSleeping());
    Seconds(1);
    EXPECT_TRUE(truck.GetSleepingComponent().IsSleeping());
    EXPECT_TRUE(vfxObjects[0]->ActiveSelf());
    Post(grapes);
    Seconds(2);
    EXPECT_EQ(orders.Count(), 1);  // a sleeper takes nothing

    raycasts.Tap(other.View().GetMovementComponent().Object());  // wakes that one only
    EXPECT_TRUE(truck.GetSleepingComponent().IsSleeping());
    EXPECT_FALSE(other.GetSleepingComponent().IsSleeping());
    raycasts.Tap(truck.View().GetMovementComponent().Object());
    EXPECT_FALSE(truck.GetSleepingComponent().IsSleeping());
    raycasts.Tap(truck.View().GetMovementComponent().Object());  // a tap while awake counts nothing off
    EXPECT_EQ(truck.GetSleepingComponent().SleepTimePassed(), 0);
    Seconds(1.1);
    EXPECT_FALSE(vfxObjects[0]->ActiveSelf());
    // The order left in the queue during the sleep is taken now that the truck is awake.
    Until([&] { return orders.Count() == 0; }, 2);
}

}  // namespace
}  // namespace game::transport::test
