/*
 * Checks the conditions that follow hired workers, sleeping carriers and transport levels, and the
 * wallet calls that take a toll. Each test builds a condition from the shared state's factory,
 * alters its source and compares the verdict with the log of announcements. The transport test
 * starts before its system is registered, so it also covers the waiting phase. Three of the tests
 * end by disposing the condition and changing the source once more, which must leave the log as it
 * was.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/conditions/GameState.h"

namespace {

using game::transport::SleepingComponent;

struct Carrier : game::transport::ISleepable {
    // The last number is the interval after which the carrier falls asleep, counted in the same
    // unit as the time updates.
    SleepingComponent sleeping{true, nullptr, 5};
    SleepingComponent& GetSleepingComponent() override { return sleeping; }
};

struct WorkerAndTransportConditions : ::testing::Test {
    // Logs what the condition announces from now on. A verdict it already had when built is
    // missing from the log.
    template <class T>
    std::shared_ptr<T> Heard(std::shared_ptr<T> condition) {
        condition->OnChangeAvailable.Subscribe(listener, [this](bool value) { heard.push_back(value); });
        return condition;
    }
    const game::transport::TransportSystemConfig& TruckConfig() {
        return *state.assets.Load<game::transport::TransportSystemConfig>("Configs/Transport/Truck_01");
    }

    engine::MemoryPreferences preferences;
    game_test::GameState state{preferences};
    game::conditions::UnitLogicFactory& factory = state.factory;
    engine::Owner listener;
    std::vector<bool> heard;
};

TEST_F(WorkerAndTransportConditions, APlanterConditionFollowsHiresUntilDisposed) {
    // The starting count comes from the configured state, so the thresholds are set relative to
    // it: one more than hired is closed, exactly as many is open.
    const int hired = state.workers.Planters.CountWorkers.Value();
    auto planters = Heard(factory.CreateCheckingLevelPlanter(hired + 1));
    EXPECT_FALSE(planters->IsAvailable());
    EXPECT_TRUE(factory.CreateCheckingLevelPlanter(hired)->IsAvailable());
    ASSERT_TRUE(state.workers.Planters.Hire());
    EXPECT_TRUE(planters->IsAvailable());
    state.workers.Gatherer.Hire();  // the other kind is not followed
    EXPECT_EQ(heard, std::vector<bool>{true});
    state.workers.WipeData();
    ASSERT_EQ(state.workers.Planters.CountWorkers.Value(), 1);
    // The wipe leaves one planter. If the count began at 0 the threshold is 1 and still met; if it
    // began at 1 the threshold is 2 and the condition closes.
    EXPECT_EQ(planters->IsAvailable(), hired == 0);
    planters->Dispose();
    heard.clear();
    state.workers.Planters.Hire();
    EXPECT_TRUE(heard.empty());
}

TEST_F(WorkerAndTransportConditions, ASleepConditionRereadsTheCarrierOnFallingAsleepAndWaking) {
    Carrier carrier;
    // 2 of the 5 have passed, so the carrier is still awake when the condition is made. The next 3
    // complete the interval.
    carrier.sleeping.UpdateTime(2);
    auto asleep = Heard(factory.CreateCheckingSleepingTransportSystem(carrier));
    EXPECT_FALSE(asleep->IsAvailable());
    carrier.sleeping.UpdateTime(3);  // the interval is reached
    EXPECT_TRUE(asleep->IsAvailable());
    carrier.sleeping.ResetTime();
    EXPECT_FALSE(asleep->IsAvailable());
    // Sleep can also be ordered without any time passing. The original condition logs this third
    // change, and a new one finds the carrier already asleep.
    carrier.sleeping.PutToSleep();
    EXPECT_TRUE(factory.CreateCheckingSleepingTransportSystem(carrier)->IsAvailable());
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
    asleep->Dispose();
    carrier.sleeping.ResetTime();
    EXPECT_EQ(heard.size(), 3U);
}

TEST_F(WorkerAndTransportConditions, ATransportLevelConditionWaitsSilentlyForItsSystem) {
    game::transport::TransportSystemModel truck(TruckConfig(), nullptr);
    auto level = Heard(factory.CreateCheckingSleepingTransportSystem(truck.Key(), 2));
    // Level 0 would be met by any system that exists, so a closed verdict here can come only from
    // the missing key.
    auto other = Heard(factory.CreateCheckingSleepingTransportSystem("no_such_system", 0));
    EXPECT_FALSE(level->IsAvailable());
    EXPECT_FALSE(other->IsAvailable());
    truck.SetLevel(3);
    EXPECT_TRUE(heard.empty()) << "nothing is followed before registration";

    // Registration makes the condition read the current level, 3 against the required 2, so the
    // level set earlier counts after all.
    state.transportSystems.Add(truck);
    EXPECT_TRUE(level->IsAvailable());
    EXPECT_FALSE(other->IsAvailable());
    truck.SetLevel(1);
    EXPECT_FALSE(level->IsAvailable());
    // A system already registered binds at once.
    EXPECT_TRUE(factory.CreateCheckingSleepingTransportSystem(truck.Key(), 1)->IsAvailable());
    // One opening and one closing, both from the known system. The condition on the unknown key
    // added nothing to the shared log.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    level->Dispose();
    truck.SetLevel(4);
    EXPECT_EQ(heard.size(), 2U);
}

TEST_F(WorkerAndTransportConditions, TollsAreOneAmountForTheWalletAndItsConditions) {
    // A toll pairs a resource with an amount, so the condition and the payments below take the
    // same value and cannot disagree about either.
    const game::vineyard::Toll price{&state.resources.Resource("resources/soft"), 30};
    auto affordable = factory.CreateCheckerResource(price);
    EXPECT_FALSE(affordable->IsAvailable());
    EXPECT_TRUE(state.wallet.Add(price, "test", "test"));
    EXPECT_EQ(state.wallet.GetSlotData("resources/soft").Value(), 30);
    EXPECT_TRUE(affordable->IsAvailable());
    // Taking 20 from 30 leaves 10, which closes the condition of 30.
    EXPECT_TRUE(state.wallet.Substract(game::vineyard::Toll{price.Resource, 20}, "test", "test"));
    EXPECT_FALSE(affordable->IsAvailable());
    // A refused payment takes nothing, not even the part that is there: the balance afterwards is
    // still 10.
    EXPECT_FALSE(state.wallet.Substract(price, "test", "test")) << "the wallet refuses more than it holds";
    EXPECT_EQ(state.wallet.GetSlotData("resources/soft").Value(), 10);
}

}  // namespace
