/*
 * Takes single orders through their states without queue, runner or slots. A test executes an
 * order, plays the loaders with Unload and the truck with Return, and reads the result from the
 * trail of events, the wallet and the counters. Manual, automatic and winery orders share the
 * events but differ in what ends them: the Take, the truck's return or the last unit. The trail
 * shows the order of the events, which the separate checks of state could not.
 */
#include <gtest/gtest.h>

#include "game/orders/OrderWorld.h"

namespace {

using namespace orders_test;

struct OrderModel : ::testing::Test, OrderWorld {
    /// Follows an order's four events.
    void Follow(IOrder& order) {
        // All events go into one trail in the order they are raised, so a test that follows an
        // order can compare the whole sequence at once.
        order.OnRemove().Subscribe(owner, [this](const OrderPtr&) { trail.push_back("remove"); });
        order.OnAccept().Subscribe(owner, [this](const OrderPtr&) { trail.push_back("accept"); });
        order.OnComplete().Subscribe(owner, [this](const OrderPtr&) { trail.push_back("complete"); });
        order.OnCompleteLoading().Subscribe(owner, [this](const OrderPtr&) { trail.push_back("loaded"); });
    }
    engine::Owner owner;
    std::vector<std::string> trail;
};

TEST_F(OrderModel, ManualOrderLoadsTravelsWaitsForTakeThenPaysAndReports) {
    auto order = Manual(2);
    // Offers count from 0, so this picks the second one, which asks for bottles, as the loaders'
    // record shows.
    order->ManualData().SelectOrder(1);
    order->Select(1);
    Follow(*order);
    // Comes before the order is accepted; the 400 and 12 paid at the end include this doubling.
    order->MultiplyReward(2);
    order->Accept();
    order->Execute();
    ASSERT_EQ(loaders.started, (std::vector<std::pair<std::string, int>>{{"resources/bottles", 2}}));
    loaders.Unload(2);
    EXPECT_EQ(truck.trips, 1);
    // The return completes and counts the order but does not remove it. That takes the Take, which
    // is why remove stands last in the trail.
    truck.Return();
    EXPECT_EQ(order->GetStatus(), OrderStatus::Completed);
    EXPECT_EQ(counters.values["completed_orders"], 1);
    EXPECT_EQ(Wallet("resources/soft"), 0) << "nothing is paid before Take";

    order->TakeReward();
    EXPECT_EQ(Wallet("resources/soft"), 400);
    EXPECT_EQ(Wallet("resources/manager_coin"), 12);
    EXPECT_EQ(effects.coins, (std::vector<std::string>{"resources/soft", "resources/manager_coin"}));
    EXPECT_EQ(trail, (std::vector<std::string>{"accept", "loaded", "complete", "remove"}));
    ASSERT_EQ(events.design.size(), 1U);
    EXPECT_EQ(events.design[0].label, "order_complete");
    EXPECT_EQ(events.design[0].parameters[0].ValueDouble(), 2);
    EXPECT_EQ(events.design[0].parameters[1].ValueString(), "resources/soft, resources/manager_coin");
    EXPECT_EQ(loaders.breaks, 1) << "the order's removal lets go of the loaders";
}

TEST_F(OrderModel, AutomaticOrderPaysOnReturnWithoutTakeOrReport) {
    auto order = Auto(1, 50);
    Follow(*order);
    order->Execute();  // never accepted: starting accepts it
    // Execute changes the status without raising the accept event, so the trail below begins with
    // loaded. The status also stays Accepted after the payment, since an automatic order never
    // waits as Completed.
    EXPECT_EQ(order->GetStatus(), OrderStatus::Accepted);
    loaders.Unload();
    truck.Return();
    EXPECT_EQ(Wallet("resources/soft"), 50);
    EXPECT_EQ(order->GetStatus(), OrderStatus::Accepted);
    EXPECT_TRUE(events.design.empty());
    EXPECT_TRUE(effects.coins.empty());
    EXPECT_EQ(counters.values["completed_orders"], 0);
    EXPECT_EQ(trail, (std::vector<std::string>{"loaded", "complete", "remove"}));
}

TEST_F(OrderModel, WineryOrderCompletesAtItsLastUnitWithNoTrip) {
    auto order = Winery(2);
    Follow(*order);
    order->Accept();
    order->Execute();
    // The first of two units changes nothing in the trail. The second raises loaded, complete and
    // remove in one go, as there is no trip to wait for.
    barLoaders.Unload();
    EXPECT_EQ(trail, (std::vector<std::string>{"accept"}));
    barLoaders.Unload();
    EXPECT_EQ(trail, (std::vector<std::string>{"accept", "loaded", "complete", "remove"}));
    EXPECT_EQ(truck.trips, 0);
}

TEST_F(OrderModel, AnOrderWithNothingLeftToLoadCompletesItsLoadingAtOnce) {
    auto order = Winery(1);
    // The completed value equals the target of 1, so Execute has nothing to hand to the loaders
    // and has to end the loading itself. Otherwise the order would wait for a unit that never
    // comes.
    order->OrderData().TransportationsData().CompletedValue = 1;
    Follow(*order);
    order->Execute();
    EXPECT_TRUE(barLoaders.started.empty());
    EXPECT_EQ(trail, (std::vector<std::string>{"loaded", "complete", "remove"}));
    EXPECT_EQ(order->OrderData().TransportationsData().CompletedValue, 1) << "no unit past the target";
}

TEST_F(OrderModel, RejectingEveryOfferRemovesTheOrderOnce) {
    auto order = Manual();
    Follow(*order);
    // Offers keep their index when others are rejected, so 0, 1 and 2 name three different offers.
    // Only the last rejection removes the order.
    order->Reject(0);
    order->Reject(1);
    EXPECT_TRUE(trail.empty());
    order->Reject(2);
    EXPECT_EQ(trail, (std::vector<std::string>{"remove"}));
    // The removal also drops the subscribers, so nobody hears from this order again.
    EXPECT_EQ(order->OnRemove().Count(), 0U);
    EXPECT_EQ(order->OnCompleteLoading().Count(), 0U);
    order->Execute();
    EXPECT_TRUE(loaders.started.empty()) << "a removed order starts nothing";
}

TEST_F(OrderModel, AnOrderRemovedOnTheRoadNeitherCompletesNorCounts) {
    auto manual = Manual(1);
    manual->Accept();
    manual->Execute();
    loaders.Unload();
    ASSERT_EQ(truck.trips, 1);
    int statusChanges = 0;
    // Subscribed once the truck is on its way, so that only changes after this point are counted.
    // The truck's return must cause none, as the order is already removed.
    manual->ManualData().StatusChanged().Subscribe(owner, [&](IOrderData&) { ++statusChanges; });
    manual->RejectAll();
    truck.Return();
    EXPECT_EQ(statusChanges, 0);
    EXPECT_EQ(counters.values["completed_orders"], 0);

    // The same for an automatic order, where the return itself would pay the 50.
    auto automatic = Auto(1, 50);
    automatic->Execute();
    loaders.Unload();
    automatic->RejectAll();
    truck.Return();
    EXPECT_EQ(Wallet("resources/soft"), 0) << "a wiped automatic order pays nothing";
}

// Covers the two rewards that do not go to the wallet: cheese is held by the bar, and a chest is
// opened.
TEST_F(OrderModel, PayoutsGoWhereTheRewardBelongs) {
    auto cheese = CreateOrder<AutoOrder>(
        creator, std::make_shared<AutoOrderData>(
                     std::make_shared<RewardData>(std::vector<ResourceData>{{"resources/cheese", 4}}),
                     std::make_shared<TransportationData>("resources/barrel", 1)));
    cheese->Execute();
    loaders.Unload();
    truck.Return();
    EXPECT_EQ(bar.held["resources/cheese"], 4);
    EXPECT_EQ(Wallet("resources/soft"), 0);

    // The only offer is accepted without being selected first, so the first offer is the one that
    // counts by default.
    auto chest = CreateOrder<ManualOrder>(
        creator, std::make_shared<ManualOrderData>(std::vector<std::shared_ptr<OrderData>>{
                     std::make_shared<OrderData>(std::make_shared<RewardData>(TypeLootbox::Free),
                                                 std::make_shared<TransportationData>("resources/barrel", 1))}));
    chest->Accept();
    chest->Execute();
    loaders.Unload();
    truck.Return();
    // The chest opens on the Take, not on the truck's return, and no coins fly for it.
    chest->TakeReward();
    EXPECT_EQ(chests.opened, (std::vector<TypeLootbox>{TypeLootbox::Free}));
    EXPECT_TRUE(effects.coins.empty());
    EXPECT_TRUE(chest->GetReward().IsRewardTaken);
}

}  // namespace
