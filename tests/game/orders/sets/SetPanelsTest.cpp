/*
 * Drives the set orders service through plain face objects and checks what each panel service
 * writes on them. Control runs both ways: a status, selection or wallet change reaches the panel
 * service, which fills the face's fields, while an event raised on a face goes back through the
 * panel service into the orders service. Panels are built after Start and must show the current
 * state at once. Time moves only through Play, adverts end only when a test answers them, and the
 * truck returns only when told to.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/ads/CommandAds.h"
#include "game/ads/HeldAdverts.h"
#include "game/orders/ResourcePricing.h"
#include "game/orders/sets/SetFaces.h"
#include "game/orders/sets/SetPanelServices.h"
#include "game/orders/sets/SetWorld.h"
#include "game/production/ProductionModelsContainer.h"

namespace sets_test {
namespace {

/// The final warehouse's stock as the offer card reads it.
struct Stock : game::orders::IWarehouseParamsCalculator {
    const std::vector<const core::resources::IResourceConfig*>& ListSlotResources() const override { return slots; }
    core::values::ActionValue<double>& AllCountResource() override { return count; }
    core::values::ActionValue<Amounts>& AllResourcesInWarehouse() override { return amounts; }
    // Capacity and stock are one object here, so setting the stock changes both readings.
    core::values::ActionValue<Amounts>& AllCapacityInWarehouse() override { return amounts; }
    core::values::ActionValue<double>& EstimatedCost() override { return count; }
    core::values::ActionValue<float>& PercentCapacity() override { return percent; }
    std::vector<const core::resources::IResourceConfig*> slots;
    core::values::ActionValue<double> count{0};
    core::values::ActionValue<Amounts> amounts;
    core::values::ActionValue<float> percent{0};
};

struct NoPrestige : game::production::IPrestigeMultiplier {
    // A factor of one leaves the prices in these tests at amount times 50, times a coefficient of
    // 1.
    double GetMultiplier() const override { return 1; }
};

class SetPanels : public SetWorld, public ::testing::Test {
protected:
    OrdersService& Service() { return machines->service; }
    OrdersData& Auto() { return Service().AutoOrdersData(); }
    void StockBarrels(double amount) { stock.amounts.SetValue({Amount("resources/barrel", amount)}); }

    NewOrderFace offer;
    WaitFace wait;
    OrderFace delivery, reward;
    Stock stock;
    NoPrestige prestige;
    game::production::ProductionModelsContainer productions;
    // Members are built in declaration order, so prestige and productions must stay above this
    // line, and adverts above the factory that takes it.
    game::orders::CostResourceCalculator cost{prestige, productions};
    ads_test::HeldAdverts adverts;
    game::ads::CommandAdsFactory ads{adverts, {}};
    const game::orders::OrderSkipConfig* skip =
        state.assets.Load<game::orders::OrderSkipConfig>("Configs/Orders/OrderSkip");
};

TEST_F(SetPanels, TheSwitcherShowsOneFacePerStatusAndPricesTheSkipInGemsAsTheWaitRunsDown) {
    Start();
    RebuildUIService rebuild(current->runner);
    RefreshOrdersService panels(Service(), offer, wait, delivery, reward, rebuild, *skip, state.wallet,
                                state.resources);
    // The flags come in the order offer, wait, delivery, reward, so each expectation below also
    // proves that the other three faces are hidden.
    auto shown = [&] { return std::vector<bool>{offer.shown, wait.shown, delivery.shown, reward.shown}; };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
    // Both loading statuses share the delivery face; the transporting flag is what sets the trip
    // apart from them.
    for (Status status : {Status::PreDelivery, Status::Delivery}) {
        panels.Switch(status);
        EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false}));
        EXPECT_FALSE(delivery.transporting);
    }
    panels.Switch(Status::Transportation);
    EXPECT_TRUE(delivery.shown && delivery.transporting);
    panels.Switch(Status::Reward);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true}));
    // None belongs to no face, so switching to it throws instead of leaving a blank panel.
    EXPECT_THROW(panels.Switch(Status::None), std::runtime_error);

    // The wait face is hidden at this point, yet it must follow the wallet, so that it is already
    // right when it appears.
    EXPECT_FALSE(wait.skippable) << "no gems";
    ASSERT_TRUE(state.wallet.Add("resources/hard", 100, "unknown", "unknown"));
    EXPECT_TRUE(wait.skippable) << "the first price is 100 gems";
    // Each call turns down one of the three offers; the machine starts to wait only when none is
    // left.
    Service().RejectOrder(OrderType::Regular);
    Service().RejectOrder(OrderType::Regular);
    Service().RejectOrder(OrderType::Regular);
    EXPECT_EQ(Regular().GetStatus(), Status::Waiting) << "the machine moved, and with it the face";
    EXPECT_TRUE(wait.shown);
    // Play(5.05) rounds to 51 frames of 0.1 s, so 5.1 of the 20 seconds pass and about 14.9
    // remain, inside the tolerance below.
    Play(5.05);
    EXPECT_NEAR(wait.left, 15, 0.15);
    // The price is looked up by whole seconds, cut and not rounded: 14.9 seconds left asks for the
    // price at 14.
    EXPECT_EQ(wait.cost, skip->GetValue(static_cast<int>(wait.left)));
    EXPECT_EQ(wait.skippable, state.wallet.GetSlotData("resources/hard").Value() >= wait.cost);
}

TEST_F(SetPanels, TheOfferCardPricesTheSelectedOfferAndAcceptsItPlainOrDoubledAfterAnAdvert) {
    // The amount has to be set before Start, because the first offers are made there.
    maker.amount = 8;
    Start();
    OrderLayoutService card(Service(), offer, state.resources, cost, stock, ads);
    const OrderData& order = Regular().GetCurrent();
    EXPECT_EQ(offer.need, (std::pair<std::string, double>{"resources/barrel", 8}));
    EXPECT_EQ(offer.icon, Service().Characters().front().Character().Icon());
    ASSERT_EQ(offer.rewards.size(), 2u);
    EXPECT_DOUBLE_EQ(offer.rewards[0].Value, 8 * 50.0) << "no production built: the fixed part alone";
    // For 8 barrels this is 5 * 8^0.288, about 9.10 coins, beside 8 * 50 = 400 soft.
    EXPECT_NEAR(offer.rewards[1].Value, 5 * std::pow(8, 0.288), 1e-4);
    EXPECT_FALSE(offer.acceptable) << "nothing in the final warehouse";
    StockBarrels(8);
    Service().SelectOrder(0);
    EXPECT_TRUE(offer.acceptable);
    EXPECT_EQ(order.RequiredResource.Value, 8);

    // Raising the event only asks for the advert. The order is accepted from the advert's answer,
    // so the status has to hold until then.
    offer.OnAcceptX2.Raise();
    ASSERT_EQ(adverts.places, std::vector<std::string>{"OrdersX2"});
    EXPECT_EQ(Regular().GetStatus(), Status::NewOrder) << "nothing before the advert ends";
    adverts.Answer(0, true);
    EXPECT_EQ(Regular().GetStatus(), Status::PreDelivery);
    // Both payments double, 400 to 800 here and about 9.10 to 18.20 below, while the amount to
    // deliver is not part of the doubling.
    EXPECT_DOUBLE_EQ(Regular().GetDelivery().Soft.Value, 2 * 8 * 50.0);
    EXPECT_NEAR(Regular().GetDelivery().ManagerCoin.Value, 2 * 5 * std::pow(8, 0.288), 1e-4);
}

TEST_F(SetPanels, AChestOfferPromisesNoCoinsAndAFailedAdvertAcceptsNothing) {
    // Set before Start, since the chest draw is asked for while the offers are made.
    maker.lootbox = true;
    Start();
    // The chest offer is found by its flag, so the test does not depend on which place it takes
    // among the offers.
    Service().SelectOrder(Regular().FindOrderIndex([](const OrderData& o) { return o.IsLootbox; }));
    OrderLayoutService card(Service(), offer, state.resources, cost, stock, ads);
    EXPECT_EQ(offer.look, "special");
    offer.OnAcceptLootbox.Raise();
    EXPECT_EQ(adverts.places, std::vector<std::string>{"OrdersLootbox"});
    adverts.Answer(0, false);
    EXPECT_EQ(Regular().GetStatus(), Status::NewOrder);
    // The failed advert must leave the offer open, so the plain button still works on it.
    offer.OnAccept.Raise();
    EXPECT_EQ(Regular().GetStatus(), Status::PreDelivery);
    // An empty id, not an amount of zero, marks that no coins are promised.
    EXPECT_TRUE(Regular().GetDelivery().Soft.Id.empty());
    EXPECT_TRUE(Regular().GetDelivery().ManagerCoin.Id.empty());
    // The second tap finds the set past NewOrder and must not push it on to the next status.
    offer.OnAccept.Raise();
    EXPECT_EQ(Regular().GetStatus(), Status::PreDelivery) << "an accepted set is not accepted again";
}

TEST_F(SetPanels, TheIconsFollowTheOffersAndTheArrowsSkipTurnedDownOnes) {
    Start();
    SwitcherFace icons;
    CharacterSwitcherLayoutService switcher(Service(), icons);
    ASSERT_EQ(icons.sprites.size(), 3u);
    EXPECT_EQ(icons.sprites[2], Service().Characters()[2].Character().Icon());
    // The pair is left arrow, right arrow: at the first offer only the right one leads anywhere.
    EXPECT_EQ(icons.arrows, (std::pair<bool, bool>{false, true}));
    // Turning down the selected middle offer hides its icon and moves the selection back to offer
    // 0.
    Service().SelectOrder(1);
    Service().RejectOrder(OrderType::Regular);
    EXPECT_EQ(icons.icons, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(icons.selected, 0);
    icons.OnRight.Raise();
    EXPECT_EQ(icons.selected, 2) << "the turned-down offer between is passed over";
    EXPECT_EQ(icons.arrows, (std::pair<bool, bool>{true, false}));
    icons.OnIconClick.Raise(0);
    EXPECT_EQ(Regular().SelectedOrder(), 0);
}

TEST_F(SetPanels, TheDeliveryAndRewardFacesFollowTheAcceptedOrderUntilTakeIsTapped) {
    Start();
    OrderDeliveryViewService loading(Service(), delivery);
    OrderTakeViewService take(Service(), reward);
    EXPECT_EQ(delivery.caption, Status::None) << "nothing accepted yet";
    // The payments are handed in directly, so the figures on both faces do not depend on pricing.
    Service().AcceptOrder(OrderType::Regular, Amount("resources/soft", 40), Amount("resources/manager_coin", 3));
    EXPECT_EQ(delivery.caption, Status::PreDelivery);
    // The set spends a moment in PreDelivery before loading starts; 1.05 gives 11 frames, 1.1 s,
    // which is enough to pass it.
    Play(1.05);
    Upload(Regular(), 1);
    EXPECT_EQ(delivery.caption, Status::Delivery);
    EXPECT_EQ(delivery.progress, (std::pair<double, double>{1, 2}));
    EXPECT_EQ(delivery.payment, (std::pair<double, double>{40, 3}));
    // The maker's default order is 2 units, so this second one completes the set, and the machine
    // moves on without further time.
    Upload(Regular(), 1);
    EXPECT_EQ(delivery.caption, Status::Transportation);
    EXPECT_EQ(reward.resource.second, 0) << "the reward face waits for the truck";
    // No animation runs here, so the test reports the truck's return by hand;
    // TransportationService passes it on to the orders service.
    machines->truck.CompleteTransportation();
    EXPECT_EQ(reward.resource, (std::pair<std::string, double>{"resources/barrel", 2}));
    EXPECT_EQ(reward.payment, (std::pair<double, double>{40, 3}));
    const double soft = Wallet("resources/soft");
    reward.OnTake.Raise();
    EXPECT_EQ(Wallet("resources/soft"), soft + 40);
    EXPECT_EQ(Regular().GetStatus(), Status::Waiting);

    take.Dispose();
    loading.Dispose();
    // The first take has already counted one order. The count staying at 1 shows that disposing
    // ended the subscription.
    reward.OnTake.Raise();
    EXPECT_EQ(counters.values["completed_orders"], 1) << "a disposed take button pays nothing";
}

TEST_F(SetPanels, TheAutomaticCardShowsItsRoundAndPricesTheLoadingOrder) {
    Start();
    AutoFace card;
    AutoOrdersLayoutService autoCard(Service(), card, state.resources, cost);
    EXPECT_EQ(card.view, "off") << "offered, not yet accepted by the warehouse watch";
    // No stock points are given in this fixture, so nothing watches the automatic offer and the
    // test accepts it by hand.
    Service().NextState(OrderType::Auto);
    EXPECT_EQ(card.view, "delivery");
    EXPECT_EQ(card.banner, "queue");
    EXPECT_EQ(card.cloud, "resources/barrel");
    EXPECT_DOUBLE_EQ(card.payment, 2 * 50.0);
    // The card does more than show the price: it writes the 100 into the delivery, from which the
    // reward is later paid.
    EXPECT_DOUBLE_EQ(Auto().GetDelivery().Soft.Value, 2 * 50.0) << "the price is kept with the set";
    Play(1.05);
    EXPECT_EQ(card.banner, "delivery");
    Upload(Auto(), 2);
    EXPECT_TRUE(card.rejectHidden);
    machines->truck.CompleteTransportation();
    // There is no Reward stop to tap through, unlike the regular machine, so the truck's return
    // leads straight to the wait.
    EXPECT_EQ(card.view, "waiting") << "an automatic reward is paid at once";
    Play(5.05);
    EXPECT_NEAR(card.left, 15, 0.15);
}

TEST_F(SetPanels, TheAutomaticCardTurnsDownItsOfferAndRefusesAStatusOutsideTheRound) {
    Start();
    AutoFace card;
    AutoOrdersLayoutService autoCard(Service(), card, state.resources, cost);
    card.OnReject.Raise();
    // One tap carries the machine through the wait and round to NewOrder with no time played.
    EXPECT_EQ(Auto().GetStatus(), Status::NewOrder) << "turning down skips to the wait and skips the wait too";
    // The automatic machine holds a single offer, and a cleared IsRejected shows that it is a new
    // one.
    ASSERT_EQ(Auto().Orders().size(), 1u);
    EXPECT_FALSE(Auto().Orders().front()->IsRejected) << "a new offer at once";
    EXPECT_EQ(card.view, "off");
    // The cast makes a value with no state behind it; the lookup throws std::out_of_range, not the
    // std::runtime_error the switcher gives for None.
    EXPECT_THROW(Auto().SetStatus(static_cast<Status>(9)), std::out_of_range);
}

}  // namespace
}  // namespace sets_test
