/*
 * Follows sets of orders through their state machines under one director. A regular set goes from
 * NewOrder through PreDelivery, Delivery, Transportation and Reward to Waiting, and then back to
 * new offers; the director lets only one waiting set into delivery at a time. Tests push the steps
 * by accepting, playing time, uploading units, completing the truck's trip and taking the reward,
 * in that order. Relaunch followed by Start rebuilds the machines on saved state, which shows what
 * survives a restart.
 */
#include <gtest/gtest.h>

#include "game/orders/availability/OrderAvailableService.h"
#include "game/orders/sets/SetWorld.h"
#include "game/production/ProductionModel.h"

namespace sets_test {
namespace {

class SetMachines : public SetWorld, public ::testing::Test {
protected:
    /// Accepts the selected regular offer for coins, lets the director take it, loads it and brings the truck back.
    void DeliverRegular(double soft, double coins) {
        // Leaves the set in Reward with nothing paid yet; the caller still has to take the reward.
        // It needs an open offer to be selected and the delivery line to be free.
        machines->service.AcceptOrder(OrderType::Regular, Amount("resources/soft", soft),
                                      Amount("resources/manager_coin", coins));
        // Long enough for the director to take a turn and move the set from PreDelivery to
        // Delivery, where it can be loaded.
        Play(1.05);
        Upload(Regular(), static_cast<int>(maker.amount));
        machines->truck.CompleteTransportation();
    }
};

TEST_F(SetMachines, ARegularRoundOffersThreeDeliversOnceLoadedPaysOnTakeThenWaitsForNewOffers) {
    // Makes every draw a chest. It must be set before Start, because the offers are made as the
    // director starts.
    maker.lootbox = true;
    Start();
    // Stops the test here if offers are missing, since the code below indexes into them.
    ASSERT_EQ(Regular().Orders().size(), 3u) << "the director makes its machines when it starts";
    EXPECT_EQ(Regular().GetStatus(), Status::NewOrder);
    int chests = 0;
    for (const auto& order : Regular().Orders()) {
        chests += order->IsLootbox ? 1 : 0;
    }
    EXPECT_EQ(chests, 1) << "every draw says chest, yet a set holds one at most";
    // Picks an offer that is not a chest, so that coins are paid. If the chest is at 0 then 1 is
    // taken, which cannot be a chest because a set holds one at most.
    machines->service.SelectOrder(Regular().Orders()[0]->IsLootbox ? 1 : 0);

    machines->service.AcceptOrder(OrderType::Regular, Amount("resources/soft", 100),
                                  Amount("resources/manager_coin", 5));
    EXPECT_EQ(Regular().GetStatus(), Status::PreDelivery);
    Play(1.05);
    EXPECT_EQ(Regular().GetStatus(), Status::Delivery);
    // The set asks for two units, so the first upload leaves it half loaded and the second sends
    // it off.
    Upload(Regular(), 1);
    EXPECT_EQ(Regular().GetStatus(), Status::Delivery) << "half loaded";
    Upload(Regular(), 1);
    EXPECT_EQ(Regular().GetStatus(), Status::Transportation);
    EXPECT_TRUE(machines->transport->IsTransporting()) << "the truck leaves with the loaded set";

    // Read before the truck returns, so that a payment made on arrival instead of on Take would
    // show as a difference.
    const double soft = Wallet("resources/soft");
    machines->truck.CompleteTransportation();
    EXPECT_EQ(Regular().GetStatus(), Status::Reward);
    EXPECT_EQ(Wallet("resources/soft"), soft) << "nothing is paid before Take";
    machines->service.RegularTakeReward(OrderType::Regular);
    EXPECT_EQ(Wallet("resources/soft"), soft + 100);
    EXPECT_EQ(counters.values["completed_orders"], 1);
    EXPECT_EQ(effects.coins, (std::vector<std::string>{"resources/soft", "resources/manager_coin"}));
    EXPECT_EQ(Regular().GetStatus(), Status::Waiting);
    // The wait ends between 19.5 and 20.5: the first check falls just before its end and the
    // second just after it.
    Play(19.5);
    EXPECT_EQ(Regular().GetStatus(), Status::Waiting);
    Play(1);
    EXPECT_EQ(Regular().GetStatus(), Status::NewOrder);
    EXPECT_EQ(Regular().Orders().size(), 3u);
    EXPECT_FALSE(Regular().GetDelivery().RewardTaken) << "a new round promises nothing yet";
}

TEST_F(SetMachines, AnAcceptedChestPaysNoCoinsAndOpensTheFreeChest) {
    maker.lootbox = true;
    Start();
    // The chest's place in the set is random, so it is looked up rather than assumed.
    machines->service.SelectOrder(Regular().FindOrderIndex([](const OrderData& o) { return o.IsLootbox; }));
    const double soft = Wallet("resources/soft");
    // No payment is promised, so the wallet must stay unchanged and the opened chest is the whole
    // reward.
    machines->service.AcceptOrder(OrderType::Regular, {}, {});
    Play(1.05);
    Upload(Regular(), 2);
    machines->truck.CompleteTransportation();
    machines->service.RegularTakeReward(OrderType::Regular);
    EXPECT_EQ(counters.values["completed_orders"], 1);
    EXPECT_EQ(Wallet("resources/soft"), soft);
    EXPECT_EQ(chests.opened, std::vector<game::orders::TypeLootbox>{game::orders::TypeLootbox::Free});
    EXPECT_TRUE(effects.coins.empty());
}

TEST_F(SetMachines, TurningDownOffersMovesTheSelectionAndAllOfThemSkipToTheWait) {
    Start();
    machines->service.SelectOrder(2);
    EXPECT_EQ(machines->service.IndexSelectedOrder(), 2);
    // Compares addresses: the current character must be the very object at index 2, not an equal
    // copy.
    EXPECT_EQ(&machines->service.CurrentCharacter().Character(), &machines->service.Characters()[2].Character());
    EXPECT_EQ(&machines->service.CurrentCharacter().Phrase(), &machines->service.Characters()[2].Phrase());
    // Offer 2 is turned down, leaving 0 and 1 open. The selection drops to 0, can move right to 1,
    // and cannot go on to 2.
    machines->service.RejectOrder(OrderType::Regular);
    EXPECT_EQ(Regular().SelectedOrder(), 0) << "the first offer still open";
    EXPECT_FALSE(machines->service.TryChangeSelectedOrderLeft());
    EXPECT_TRUE(machines->service.TryChangeSelectedOrderRight());
    EXPECT_EQ(Regular().SelectedOrder(), 1);
    EXPECT_FALSE(machines->service.TryChangeSelectedOrderRight()) << "the offer on the right is turned down";
    // Turns down offer 1, the selected one. Offer 0 is still open, so the set stays in NewOrder
    // until the next rejection closes it and the wait begins.
    machines->service.RejectOrder(OrderType::Regular);
    EXPECT_EQ(Regular().GetStatus(), Status::NewOrder);
    machines->service.RejectOrder(OrderType::Regular);
    EXPECT_EQ(Regular().SelectedOrder(), 0) << "with none left open the selection goes back to the first";
    EXPECT_EQ(Regular().GetStatus(), Status::Waiting);
}

TEST_F(SetMachines, TheDirectorMakesItsMachinesWhenStartedWithoutThem) {
    OrdersDirector& director = machines->director;
    ASSERT_FALSE(director.Initialised());
    // Started directly, without the world's Start, so the machines can only come from the director
    // itself.
    director.Start({maker, *customers, random, machines->service, current->timers});
    ASSERT_TRUE(director.Initialised());
    EXPECT_EQ(director.Regular().Data().Orders().size(), 3u);
    EXPECT_EQ(director.Auto().Data().Orders().size(), 1u);
    EXPECT_FALSE(director.Winery().Started()) << "the wine bar's machine waits for its order";
}

TEST_F(SetMachines, TheDirectorStartsOnlyOnceOrdersAreAvailable) {
    game::production::ProductionConfig config;
    config.SetKey("cellar_production_3");
    auto cellar = std::make_shared<game::production::ProductionModel>(nullptr, nullptr, config, state.records.store,
                                                                      nullptr, state.prestige, state.parameters);
    // The production counts towards availability through what it yields, so it is given aged
    // barrels before it joins the productions.
    cellar->OutputResource = &state.resources.Resource("resources/barrel_aged");
    state.productions.AddItem("cellar_production_3", cellar);

    machines->service.StartWhenAvailable(state.orderAvailable, maker, random, current->timers);
    EXPECT_FALSE(machines->director.Initialised()) << "the orders stage has not begun";
    // One of the two conditions. It is met first and alone, to show that it does not start the
    // director by itself.
    state.parameters.GetParameter<game::parameters::FtueOrdersStageStarted>().SetValue(true);
    EXPECT_FALSE(machines->director.Initialised()) << "no aged-barrel production is built";
    // Storing the record makes the production count as built. The director must start in answer to
    // this change, as nothing calls it again.
    state.records.store.SetData<game::production::ProductionData>(
        "cellar_production_3", std::make_shared<game::production::ProductionData>(1, 1, 1, true));
    ASSERT_TRUE(machines->director.Initialised());
    EXPECT_EQ(Regular().Orders().size(), 3u) << "the offers are made as the director starts";
    Play(1.05);
    machines->service.AcceptOrder(OrderType::Regular, {}, {});
    Play(1.05);
    EXPECT_EQ(Regular().GetStatus(), Status::Delivery) << "the director's arbitration runs";

    // The parameter and the production record belong to the fixture's state and outlive the
    // relaunch, so both conditions already hold at the next call.
    Relaunch();
    machines->service.StartWhenAvailable(state.orderAvailable, maker, random, current->timers);
    EXPECT_TRUE(machines->director.Initialised()) << "orders already available: the director starts at once";
}

TEST_F(SetMachines, OneSetAtATimeGoesToDeliveryTheMoreOftenServedFirst) {
    struct Case {
        const char* name;
        // Generation indexes of the three sets; among waiting sets the highest goes first. With 0,
        // 1 and 3 the winery set wins, and with 0, 0 and 0 the tie goes to the regular set.
        std::uint8_t regular, automatic, winery;
        Status busy;  // the winery set's status; PreDelivery when it waits too
        // Read only when all three sets wait. In the blocked cases no set is chosen and this value
        // is not checked.
        OrderType chosen;
    };
    const Case cases[] = {
        {"equal: table order", 0, 0, 0, Status::PreDelivery, OrderType::Regular},
        {"served more often goes first", 1, 2, 0, Status::PreDelivery, OrderType::Auto},
        {"the winery set can win", 0, 1, 3, Status::PreDelivery, OrderType::Winery},
        {"a set on the road blocks all", 5, 0, 0, Status::Transportation, OrderType::Winery},
        {"a set in delivery blocks all", 5, 0, 0, Status::Delivery, OrderType::Winery},
    };
    for (const Case& c : cases) {
        Relaunch();
        // Taken after the relaunch in each round, so that it refers to the director of the current
        // machines.
        OrdersDirector& director = machines->director;
        // Creates the machines without starting the regular flow of time, so the indexes and
        // statuses set below are what a single UpdateMachines call decides on.
        director.InitStateMachines({maker, *customers, random, machines->service, current->timers});
        director.Regular().Data().GenerationIndex = c.regular;
        director.Auto().Data().GenerationIndex = c.automatic;
        director.Winery().Data().GenerationIndex = c.winery;
        director.Regular().Data().SetStatus(Status::PreDelivery);
        director.Auto().Data().SetStatus(Status::PreDelivery);
        director.Winery().Data().SetStatus(c.busy);
        director.UpdateMachines();
        int delivering = 0;
        for (OrderType type : {OrderType::Regular, OrderType::Auto, OrderType::Winery}) {
            delivering += director.Machine(type).Data().GetStatus() == Status::Delivery ? 1 : 0;
        }
        if (c.busy == Status::PreDelivery) {
            EXPECT_EQ(director.Machine(c.chosen).Data().GetStatus(), Status::Delivery) << c.name;
            EXPECT_EQ(delivering, 1) << c.name;
        } else {
            // A winery set already in Delivery counts as the one delivering, while one in
            // Transportation adds none; either way no further set may join.
            EXPECT_EQ(delivering, c.busy == Status::Delivery ? 1 : 0) << c.name;
            EXPECT_EQ(director.Regular().Data().GetStatus(), Status::PreDelivery) << c.name;
        }
    }
}

TEST_F(SetMachines, ASetSavedWhileWaitingResumesItsWaitUnpaidAfterARestart) {
    Start();
    DeliverRegular(100, 5);
    machines->service.RegularTakeReward(OrderType::Regular);
    ASSERT_EQ(Regular().GetStatus(), Status::Waiting);
    // Both balances are read after the reward was taken, so a second payment on restart would
    // raise them.
    const double soft = Wallet("resources/soft");
    const double coins = Wallet("resources/manager_coin");
    // Uses up 8 of the wait before the restart. The 11.5 played afterwards makes 19.5, still
    // waiting, and 1 more ends it. A wait begun afresh would have only 12.5 behind it and would
    // not be over.
    Play(8);

    Relaunch();
    Start();
    EXPECT_EQ(Regular().GetStatus(), Status::Waiting);
    EXPECT_EQ(Wallet("resources/soft"), soft) << "the reward of the last round is not paid again";
    EXPECT_EQ(Wallet("resources/manager_coin"), coins);
    EXPECT_EQ(counters.values["completed_orders"], 1);
    Play(11.5);
    EXPECT_EQ(Regular().GetStatus(), Status::Waiting) << "the wait counts from its saved start";
    Play(1);
    EXPECT_EQ(Regular().GetStatus(), Status::NewOrder);
}

TEST_F(SetMachines, RestoredSetsResumeWhereTheyStood) {
    Start();
    machines->service.AcceptOrder(OrderType::Regular, Amount("resources/soft", 40), {});
    Play(1.05);
    // One unit of two is loaded, so the restart hits a set in the middle of its delivery.
    Upload(Regular(), 1);
    ASSERT_EQ(Regular().GetStatus(), Status::Delivery);

    Relaunch();
    Start();
    EXPECT_EQ(Regular().GetStatus(), Status::PreDelivery) << "back in the delivery line, half loaded";
    EXPECT_EQ(Regular().GetCurrent().UploadedResource.Value, 1);
    // The set has to be let through again before it can be loaded. The unit uploaded before the
    // restart still counts, so one more completes it.
    Play(1.05);
    Upload(Regular(), 1);
    machines->truck.CompleteTransportation();
    EXPECT_EQ(Regular().GetStatus(), Status::Reward);
    EXPECT_EQ(Regular().GetDelivery().Soft.Value, 40) << "the promise was saved";
}

TEST_F(SetMachines, AWinerySetIsDeliveredAloneAndItsEndLetsTheOthersThrough) {
    Start();
    machines->service.AcceptOrder(OrderType::Regular, {}, {});
    auto barrels = maker.GenerateOrder();
    machines->service.QueueWineryOrder(barrels);
    // Queueing only hands the order over; this call starts the winery machine on it and puts the
    // set in the delivery line.
    machines->service.DequeueWineryMachine();
    // Belongs to the machines of this launch. After the relaunch below, the data is fetched from
    // the service again.
    OrdersData& winery = machines->service.WineryOrdersData();
    EXPECT_EQ(winery.GetStatus(), Status::PreDelivery);
    // Both wait: the regular set goes first, then the winery set behind it.
    Play(1.05);
    Upload(Regular(), 2);
    machines->truck.CompleteTransportation();
    machines->service.RegularTakeReward(OrderType::Regular);
    // The reward is taken and the line is free, so the winery set gets through. It reaches
    // Transportation with no upload from the test, unlike a regular set.
    Play(1.05);
    EXPECT_EQ(winery.GetStatus(), Status::Transportation);

    Relaunch();
    Start();
    // Outlasts the regular set's wait of about 20, so it has new offers to accept.
    Play(21);
    ASSERT_EQ(Regular().GetStatus(), Status::NewOrder);
    machines->service.AcceptOrder(OrderType::Regular, {}, {});
    // Much longer than the 1.05 that is otherwise enough, so staying in PreDelivery means blocked
    // and not merely early.
    Play(3);
    EXPECT_EQ(Regular().GetStatus(), Status::PreDelivery) << "the wine bar's set, restored on the way, blocks";
    // Ending the winery machine resets its set to None, which frees the line for the regular set.
    machines->director.StopWineryMachine();
    EXPECT_EQ(machines->service.WineryOrdersData().GetStatus(), Status::None);
    Play(1.05);
    EXPECT_EQ(Regular().GetStatus(), Status::Delivery);

    // Queued while the regular set is in delivery, so it has to wait its turn.
    machines->service.QueueWineryOrder(maker.GenerateOrder());
    machines->service.DequeueWineryMachine();
    Upload(Regular(), 2);
    machines->truck.CompleteTransportation();
    // The regular reward has not been taken this time: a set standing in Reward does not hold up
    // the line.
    Play(1.05);
    EXPECT_EQ(machines->service.WineryOrdersData().GetStatus(), Status::Transportation);
    machines->director.StopWineryMachine();
    EXPECT_EQ(machines->service.WineryOrdersData().GetStatus(), Status::None) << "a running winery set ends too";
}

TEST_F(SetMachines, AWinerySetRestoredInTheDeliveryLineIsMovedOnAndNoLongerBlocks) {
    Start();
    machines->service.AcceptOrder(OrderType::Regular, {}, {});
    Play(1.05);
    // The regular set is already in Delivery, so the winery set is saved while still waiting
    // behind it.
    machines->service.QueueWineryOrder(maker.GenerateOrder());
    machines->service.DequeueWineryMachine();
    ASSERT_EQ(machines->service.WineryOrdersData().GetStatus(), Status::PreDelivery) << "behind the regular set";

    Relaunch();
    Start();
    // After the restart both sets wait in line. A tie would go to the regular set, so the winery
    // set is given a higher index to be let through first.
    machines->director.Winery().Data().GenerationIndex = 1;
    Play(1.05);
    ASSERT_EQ(machines->service.WineryOrdersData().GetStatus(), Status::Delivery) << "restored, with no step running";
    // Time alone does not move the restored winery set on, so it keeps the line occupied until its
    // machine is stopped.
    Play(3);
    EXPECT_EQ(Regular().GetStatus(), Status::PreDelivery) << "held back by the wine bar's set";
    machines->director.StopWineryMachine();
    EXPECT_EQ(machines->service.WineryOrdersData().GetStatus(), Status::None);
    Play(1.05);
    EXPECT_EQ(Regular().GetStatus(), Status::Delivery);
}

}  // namespace
}  // namespace sets_test
