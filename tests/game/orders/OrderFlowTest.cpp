/*
 * Follows orders through the whole system, from the first offers to the reward, the cooldown and
 * the wipe. Most tests set the three conditions for a manual order, which are aged barrels in
 * stock, the open stage and a built cellar, and then play the outside world by hand: Play lets the
 * runner poll, Unload delivers units to the truck and Return ends its trip. The order of these
 * calls is what is tested, since a step left out leaves the order holding its slot or the runner.
 */
#include <gtest/gtest.h>

#include "game/orders/OrderFlow.h"

namespace {

using namespace orders_test;

struct OrderFlowTest : ::testing::Test, OrderFlow {
    /// Accepts the selected offer of the manual order in its slot.
    std::shared_ptr<ManualOrder> AcceptManual() {
        // Needs a manual order in the slot, so the stage, the cellar and Start have to come first.
        // The cast gives null for an empty slot or an order of another kind.
        auto order = std::dynamic_pointer_cast<ManualOrder>(ManualSlot().CurrentOrder());
        EXPECT_TRUE(order);
        order->Accept();
        return order;
    }
};

// The conditions are met one at a time, and the slot stays empty until the last. It fills within
// BuildCellar, with no frame played.
TEST_F(OrderFlowTest, OrdersComeOnceTheStageHasBegunAndTheCellarStands) {
    Stock("resources/barrel_aged", 10);
    Start();
    EXPECT_TRUE(ManualSlot().IsEmpty());
    OpenOrdersStage();
    EXPECT_TRUE(ManualSlot().IsEmpty());
    BuildCellar(1);
    ASSERT_FALSE(ManualSlot().IsEmpty());
    auto& offers = dynamic_cast<ManualOrder&>(*ManualSlot().CurrentOrder()).ManualData().Orders;
    ASSERT_EQ(offers.size(), 3U);
    // Each pair is compared, as the three offers must come from three different customers.
    EXPECT_NE(offers[0]->IndexCharacter, offers[1]->IndexCharacter);
    EXPECT_NE(offers[1]->IndexCharacter, offers[2]->IndexCharacter);
    EXPECT_NE(offers[0]->IndexCharacter, offers[2]->IndexCharacter);
    for (const auto& offer : offers) {
        EXPECT_EQ(offer->TransportationsData().Key, "resources/barrel_aged") << "the one good in stock";
        EXPECT_GE(offer->TransportationsData().TargetValue, 4);  // 10 x at least 0.4
        EXPECT_EQ(offer->RewardData().Reward.size(), 2U) << "the bar is closed: soft currency and manager coins";
    }
}

TEST_F(OrderFlowTest, AManualOrderRunsTakesItsRewardAndCoolsBeforeTheNext) {
    Stock("resources/barrel_aged", 10);
    OpenOrdersStage();
    BuildCellar(1);
    Start();
    auto order = AcceptManual();
    // Amount and reward are read before the order runs, to compare them with what is loaded and
    // paid later.
    const int amount = static_cast<int>(order->OrderData().TransportationsData().TargetValue);
    const double soft = order->GetReward().Reward[0].Value;
    Play(0.2);
    ASSERT_EQ(loaders.started.size(), 1U) << "the runner starts an accepted order within 0.2 s";
    EXPECT_EQ(loaders.started[0].second, amount);
    loaders.Unload(amount);
    // The last unit only sends the truck off; the order is delivered when it returns.
    truck.Return();
    EXPECT_EQ(Get<OrderRunner>().CurrentOrder(), order) << "a delivered order holds the runner until Take";
    order->TakeReward();
    EXPECT_EQ(Wallet("resources/soft"), soft);
    EXPECT_EQ(Get<OrderRunner>().CurrentOrder(), nullptr);
    EXPECT_TRUE(ManualSlot().InCooldown());
    // 119 seconds after the Take the slot is still empty, and at 120.5 it is filled, so the
    // cooldown ends between the two.
    Play(119);
    EXPECT_TRUE(ManualSlot().IsEmpty());
    Play(1.5);
    EXPECT_FALSE(ManualSlot().IsEmpty());
}

TEST_F(OrderFlowTest, QueuedOrdersStartOneByOneAfterTheRunningOneIsGone) {
    Stock("resources/barrel_aged", 10);
    OpenOrdersStage();
    BuildCellar(1);
    Start();
    auto manual = AcceptManual();
    state.parameters.GetParameter<game::parameters::AutoOrdersEnabled>().SetValue(true);
    ASSERT_FALSE(AutoSlot().IsEmpty());
    OrderPtr automatic = AutoSlot().CurrentOrder();
    EXPECT_EQ(Get<OrderQueue>().Count(), 2) << "the automatic order is queued within its placement";
    Play(0.2);
    EXPECT_EQ(Get<OrderRunner>().CurrentOrder(), manual);
    loaders.Unload(static_cast<int>(manual->OrderData().TransportationsData().TargetValue));
    truck.Return();
    // Ten frames give the runner ample chance to poll; it must still keep the delivered order.
    Play(1);
    EXPECT_EQ(Get<OrderRunner>().CurrentOrder(), manual) << "the automatic order waits for the Take";
    manual->TakeReward();
    Play(0.2);
    EXPECT_EQ(Get<OrderRunner>().CurrentOrder(), automatic);
}

TEST_F(OrderFlowTest, AWipeClearsEveryOrderPaysNothingAndManualOrdersReturnOnceTheCellarIsRebuilt) {
    Stock("resources/barrel_aged", 10);
    OpenOrdersStage();
    BuildCellar(1);
    Start();
    auto manual = AcceptManual();
    // Switching the parameter on places an automatic order, which is queued behind the manual one.
    // Switching it off leaves that order in place but keeps a new one from filling the slot after
    // the wipe.
    state.parameters.GetParameter<game::parameters::AutoOrdersEnabled>().SetValue(true);
    state.parameters.GetParameter<game::parameters::AutoOrdersEnabled>().SetValue(false);
    Play(0.2);
    // Everything is loaded, so the wipe catches the manual order with its truck on the road.
    loaders.Unload(static_cast<int>(manual->OrderData().TransportationsData().TargetValue));
    int queueChanges = 0;
    engine::Owner owner;
    Get<OrderQueue>().OnQueueChange.Subscribe(owner, [&] { ++queueChanges; });

    // The reset, as the prestige purchase makes it: stock and buildings go, then the features hear it.
    warehouse->Do().Substract(Resource("resources/barrel_aged"), 10);
    BuildCellar(0);
    Get<game::prestige::PrestigeWipeService>().RaiseWipedOnly();
    // The truck comes back after its order is gone. This late return must neither pay nor count,
    // as the checks of the wallet and the counter show.
    truck.Return();
    EXPECT_TRUE(ManualSlot().IsEmpty());
    EXPECT_TRUE(AutoSlot().IsEmpty());
    EXPECT_EQ(queueChanges, 1) << "the queued automatic order leaves the queue";
    EXPECT_EQ(Get<OrderQueue>().Count(), 0);
    EXPECT_EQ(Get<OrderRunner>().CurrentOrder(), nullptr);
    EXPECT_EQ(Wallet("resources/soft"), 0);
    EXPECT_EQ(counters.values["completed_orders"], 0);

    Play(125);  // the cooldown ends with nothing to order: no error, no order
    EXPECT_TRUE(ManualSlot().IsEmpty());
    EXPECT_EQ(launch.diagnostics.ErrorCount(), 0);
    // No goods have come since the 10 were taken out, so the cellar alone is enough to bring the
    // offers back.
    BuildCellar(1);
    EXPECT_FALSE(ManualSlot().IsEmpty()) << "the rebuilt cellar brings manual orders back";
}

TEST_F(OrderFlowTest, TheSaleBoosterRefillsTheManualSlotAtOnce) {
    Stock("resources/barrel_aged", 10);
    OpenOrdersStage();
    BuildCellar(1);
    Start();
    // With the cooldown off, the removal of the order and the placing of the next happen within
    // the same RejectAll call.
    ManualSlot().DisableCooldown();
    OrderPtr first = ManualSlot().CurrentOrder();
    first->RejectAll();
    EXPECT_FALSE(ManualSlot().IsEmpty());
    EXPECT_NE(ManualSlot().CurrentOrder(), first);
}

TEST_F(OrderFlowTest, AFaultWhileMakingAnOrderIsNotTakenForNothingToOrder) {
    Stock("resources/barrel_aged", 10);
    OpenOrdersStage();
    BuildCellar(1);
    Start();
    ManualSlot().DisableCooldown();
    arrivals.broken = true;
    // The slot refills inside RejectAll, so the exception from the delivery check reaches this
    // caller. Swallowing it would make a broken record look like an empty warehouse.
    EXPECT_THROW(ManualSlot().CurrentOrder()->RejectAll(), std::runtime_error);
    arrivals.broken = false;
    // The slot tries again, as after nothing to order, when goods come.
    EXPECT_EQ(ManualSlot().CurrentOrder(), nullptr);
    Stock("resources/barrel_aged", 1);
    EXPECT_NE(ManualSlot().CurrentOrder(), nullptr);
}

TEST_F(OrderFlowTest, AnOrderWithNothingLeftToLoadFreesTheRunnerAtOnce) {
    Start();
    auto order = Winery(1);
    // 1 of 1 is already done, so the order completes and is removed while the runner is still
    // starting it. The runner must notice this and not keep an order that will raise no further
    // event.
    order->OrderData().TransportationsData().CompletedValue = 1;
    int removed = 0;
    engine::Owner owner;
    Get<OrderRunner>().OnRemoveOrder.Subscribe(owner, [&](const OrderPtr&) { ++removed; });
    Get<OrderQueue>().Enqueue(order);
    Play(0.2);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(Get<OrderRunner>().CurrentOrder(), nullptr);
}

}  // namespace
