/*
 * Follows orders through the slots, the queue and the runner, and checks what the order panels
 * show at each step. The fixture joins a world of orders with an engine that has one instance of
 * the panels template, so panels are read and tapped by object path. An order placed in a slot is
 * offered, then rejected or accepted; an accepted one moves to the queue, is loaded and delivered,
 * and its reward is taken. Fakes replace adverts, prices, looks and warehouse figures, so the
 * expected texts follow from the values set here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/RegisterTypes.h"
#include "engine/EngineTypes.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/scene/Scenes.h"
#include "game/ads/AdsService.h"
#include "game/orders/OrderWorld.h"
#include "game/parameters/Parameters.h"
#include "screens/RegisterTypes.h"
#include "screens/orders/AutoOrderViewModel.h"
#include "screens/orders/ButtonOfOrdersInstaller.h"
#include "screens/orders/WineryOrderViewModel.h"
#include "screens/orders/execute/ExecuteViewModel.h"
#include "screens/orders/layouts/CurrentOrderLayouts.h"
#include "screens/orders/manual/ManualOrderViewModel.h"
#include "screens/orders/storage/ResourceInfoBlockService.h"

namespace screens::orders {
namespace {

using namespace orders_test;

// The results are built from the index, so a test can work out the expected text from the offer's
// own data.
struct Faces : manual::ICustomerLooks {
    std::string Icon(int character) const override { return "Icons/Customer" + std::to_string(character); }
    std::string Phrase(int phrase) const override { return "line " + std::to_string(phrase); }
};

// The same price whatever time is left, so a test can put exactly that many gems in the wallet.
struct FlatPrice : manual::ISkipPrice {
    double GetValue(int /*seconds*/) const override { return 11; }
};

/// Adverts that succeed or fail as told, and report at once.
struct Adverts : game::ads::IAdsService, game::ads::IMediationNetworkInitializer {
    void Run() override {}
    // Calls back before returning, so the outcome can be checked right after the tap. The place is
    // recorded first, so failed adverts are listed too.
    void ShowAd(game::ads::AdType, const game::ads::IAdUnitPlace& place, game::ads::AdShowCallback callback) override {
        shown.push_back(place.StringValue());
        game::ads::AdShowInfo info;
        info.Success = succeed;
        callback(info);
    }
    game::ads::IMediationNetworkInitializer& Initializer() override { return *this; }
    const std::vector<game::ads::IAdUnit*>& AdUnits() const override { return units; }
    bool IsAdReady(game::ads::AdType) override { return true; }
    engine::Event<>& OnMediationInitialized() override { return initialised; }
    bool IsInitialized() const override { return true; }
    void Initialize() override {}

    bool succeed = true;
    std::vector<std::string> shown;
    std::vector<game::ads::IAdUnit*> units;
    engine::Event<> initialised;
};

struct Chests : layouts::ILootboxIcons {
    std::string LootboxIcon(game::orders::TypeLootbox) const override { return "Icons/Chest"; }
};

/// Places a manual order whenever told, and again at every expiry.
struct ManualBootstrap : IOrderBootstrap {
    ManualBootstrap(OrderWorld& world, OrderSlot& slot) : world(world), slot(slot) {}
    void Run() override { Place(); }
    engine::Event<>& OnComplete() override { return complete; }
    // Long enough for the wait to show both minutes and seconds.
    int Cooldown() const override { return 120; }
    void OnSlotCooldownExpired() override { Place(); }
    // Passes itself along with the order, which lets the slot take its cooldown from here and ask
    // for the next order when that ends.
    void Place() { slot.SetOrder(world.Manual(), *this); }
    OrderWorld& world;
    OrderSlot& slot;
    engine::Event<> complete;
};

// OrderWorld is a base and so is complete before the members, which lets the slot and the bindings
// use its timers, parameters and container.
struct OrderPanelsTest : ::testing::Test, OrderWorld {
    OrderPanelsTest() {
        engine::RegisterEngineTypes(engine.Services().types);
        core::RegisterTypes(engine.Services().types);
        screens::RegisterTypes(engine.Services().types);
        auto& c = launch.container;
        // These bindings must be in place before the panels are instantiated, because that is done
        // with this container.
        c.Bind<manual::ICustomerLooks>().FromInstance(faces);
        c.Bind<manual::ISkipPrice>().FromInstance(price);
        c.Bind<game::conditions::UnitLogicFactory>().FromInstance(state.factory);
        c.Bind<game::ads::CommandAdsFactory>().FromInstance(ads);
        c.Bind<layouts::ILootboxIcons>().FromInstance(chestIcons);
        auto* source = engine.Services().assets.Load<engine::SceneTemplate>("Templates/Panels");
        panels = &engine.Services().scenes.ProjectScene().Instantiate(*source, nullptr, launch.container);
        // Runs one frame of zero length, so the panels are up while no time has passed.
        engine.Step(0.0);
    }
    template <class T>
    T& At(const char* path) {
        return *panels->GetTransform().Find(path)->Object().GetComponent<T>();
    }
    // Reads the object's ActiveSelf, so a parent and its child are checked by separate calls.
    bool Active(const char* path) { return panels->GetTransform().Find(path)->Object().ActiveSelf(); }
    std::string Text(const char* path) { return At<engine::ui::Text>(path).Content(); }
    void Tap(const char* path) { At<core::widgets::ButtonLayout>(path).TryInvoke(); }
    // Null when the slot is empty or holds another kind of order.
    std::shared_ptr<ManualOrder> Current() { return std::dynamic_pointer_cast<ManualOrder>(slot.CurrentOrder()); }

    engine::Engine engine{engine::EngineOptions{std::string(VENDANGE_TEST_DATA) + "/orders"}, engine::PlatformSeams{}};
    engine::SceneObject* panels = nullptr;
    Faces faces;
    Chests chestIcons;
    FlatPrice price;
    Adverts adverts;
    // Refers to the adverts, which are therefore declared before it.
    game::ads::CommandAdsFactory ads{adverts, nullptr};
    OrderSlot slot{launch.timers, state.parameters, "slots/manual-order"};
    // Holds a reference to the slot, so it comes after the slot.
    ManualBootstrap bootstrap{*this, slot};
};

TEST_F(OrderPanelsTest, AnOrderPlacedBeforeThePanelWasBuiltIsOfferedAtOnceAndRejectingWalksToTheWait) {
    // The order is there before the panel exists, so Init has to read the slot's present state and
    // not wait for a change.
    bootstrap.Place();
    manual::ManualOrderViewModel panel(creator, At<layouts::ManualOrderLayout>("Manual"));
    panel.Init(slot);
    ASSERT_TRUE(Active("Manual/New"));
    EXPECT_FALSE(Active("Manual/Wait"));
    // A copy, so the offers can still be checked after the slot has let the order go.
    const auto offers = Current()->ManualData().Orders;
    EXPECT_EQ(Text("Manual/New/Offer/Phrase"), "line " + std::to_string(offers[0]->IndexPhrase));
    // Icon 2 belongs to the third offer, which shows that every offer has its own face and not
    // that of the selected one.
    EXPECT_EQ(At<engine::ui::Image>("Manual/New/Switcher/Icon2/F").Sprite(),
              "Icons/Customer" + std::to_string(offers[2]->IndexCharacter));
    EXPECT_EQ(Text("Manual/New/Offer/Count"), "2");
    EXPECT_EQ(Text("Manual/New/Offer/Amounts/Soft/Row/T"), "100");
    EXPECT_FALSE(At<core::widgets::ButtonLayout>("Manual/New/Offer/Accept").Interactable())
        << "no final warehouse holds the goods";

    // Rejecting moves on to the next open offer, seen by the amount going from 100 to 200, and
    // turns off the icon of the rejected one.
    Tap("Manual/New/Offer/Reject");
    EXPECT_TRUE(offers[0]->IsRejected);
    EXPECT_EQ(Text("Manual/New/Offer/Amounts/Soft/Row/T"), "200") << "the next open offer is shown";
    EXPECT_FALSE(At<core::widgets::ButtonLayout>("Manual/New/Switcher/Icon0").Interactable());
    // The second and third rejections leave no open offer, which empties the slot and swaps the
    // offer face for the wait.
    Tap("Manual/New/Offer/Reject");
    Tap("Manual/New/Offer/Reject");
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_TRUE(Active("Manual/Wait"));
    EXPECT_FALSE(Active("Manual/New"));
    // Less than a full second passes, so of the 120 seconds 119 whole ones are left, shown as 1m
    // 59s.
    launch.Frames(30);
    EXPECT_EQ(Text("Manual/Wait/Timer/T"), "1m 59s ");
    EXPECT_EQ(Text("Manual/Wait/Gems/T"), "11");
}

TEST_F(OrderPanelsTest, DoublingAfterAnAdvertAcceptsTwiceTheRewardAndAFailedAdvertChangesNothing) {
    bootstrap.Place();
    manual::ManualOrderViewModel panel(creator, At<layouts::ManualOrderLayout>("Manual"));
    panel.Init(slot);
    std::shared_ptr<ManualOrder> order = Current();
    // A failed advert must leave the order on offer and report no event.
    adverts.succeed = false;
    Tap("Manual/New/Offer/X2");
    EXPECT_EQ(order->GetStatus(), OrderStatus::None);
    EXPECT_TRUE(events.design.empty());

    adverts.succeed = true;
    Tap("Manual/New/Offer/X2");
    // Two entries, as the failed try was recorded as well.
    EXPECT_EQ(adverts.shown, (std::vector<std::string>{"order_x2", "order_x2"}));
    EXPECT_EQ(order->GetStatus(), OrderStatus::Accepted);
    // Both parts of the reward are doubled: 100 becomes 200 and 5 becomes 10.
    EXPECT_EQ(order->GetReward().Reward[0].Value, 200);
    EXPECT_EQ(order->GetReward().Reward[1].Value, 10);
    // A single event for two taps: the failed advert added none.
    ASSERT_EQ(events.design.size(), 1U);
    EXPECT_EQ(events.design[0].label, "order_accept");
    EXPECT_FALSE(Active("Manual/New")) << "an accepted order is no longer on offer";
}

TEST_F(OrderPanelsTest, SkippingForExactlyThePriceEmptiesTheGemsAndBringsTheNextOffersAtOnce) {
    bootstrap.Place();
    manual::ManualOrderViewModel panel(creator, At<layouts::ManualOrderLayout>("Manual"));
    panel.Init(slot);
    // Holding on to the old order keeps its address in use, so the later comparison of pointers
    // proves that a new one was placed.
    std::shared_ptr<ManualOrder> first = Current();
    first->RejectAll();
    launch.Frames(2);
    // Exactly the price, to check that a balance equal to it is enough and that nothing is left
    // over.
    state.wallet.Add("resources/hard", 11, "test", "test");
    Tap("Manual/Wait/Gems");
    EXPECT_EQ(Wallet("resources/hard"), 0);
    // Skipping ends the cooldown early, and the bootstrap then places the next order within the
    // same tap.
    ASSERT_NE(Current(), nullptr);
    EXPECT_NE(Current(), first);
    EXPECT_TRUE(Active("Manual/New"));
    EXPECT_FALSE(Active("Manual/Wait"));

    first->OrderData().SetStatus(OrderStatus::Accepted);  // the gone order's record no longer moves the face
    EXPECT_TRUE(Active("Manual/New"));
}

TEST_F(OrderPanelsTest, TheAutomaticPanelFollowsTheSwitchAndCountsDownAfterAnOrderLeaves) {
    AutoOrderViewModel panel(At<layouts::AutoOrderLayout>("Auto"));
    OrderSlot autoSlot{launch.timers, state.parameters, "slots/auto-order"};
    panel.Init(autoSlot);
    EXPECT_EQ(Text("Auto/Status"), "Status: <color=#E5474B>OFF</color>");
    // The panel follows the parameter itself: the text changes with no frame in between and no
    // order in the slot.
    state.parameters.GetParameter<game::parameters::AutoOrdersEnabled>().SetValue(true);
    EXPECT_EQ(Text("Auto/Status"), "Status: <color=#3DAA2E>ON</color>");
    EXPECT_TRUE(Active("Auto/Status"));

    // Places nothing at expiry, so the slot stays empty and the panel can be seen going back to
    // its status.
    struct AutoBootstrap : IOrderBootstrap {
        void Run() override {}
        engine::Event<>& OnComplete() override { return complete; }
        int Cooldown() const override { return 30; }
        void OnSlotCooldownExpired() override {}
        engine::Event<> complete;
    } bootstrapAuto;
    std::shared_ptr<AutoOrder> order = Auto();
    autoSlot.SetOrder(order, bootstrapAuto);
    // The order leaving the slot starts the 30 second wait, and the timer takes the place of the
    // status.
    order->RejectAll();
    EXPECT_FALSE(Active("Auto/Status"));
    EXPECT_TRUE(Active("Auto/Timer"));
    launch.Frames(30);
    EXPECT_EQ(Text("Auto/Timer/T"), "0m 29s ");
    // With the frames above this is more than the whole cooldown, so the wait is surely over.
    launch.Frames(60 * 30);
    EXPECT_TRUE(Active("Auto/Status"));
    EXPECT_EQ(Text("Auto/Caption"), "AUTO ORDER");
}

TEST_F(OrderPanelsTest, TheCurrentOrderShowsItsProgressItsRewardSlotsAndTakeOnlyOnceDelivered) {
    auto& delivery = At<layouts::DeliveryOrderLayout>("Current/Delivery");
    // The text drops the fraction, but the bar keeps it: 3.9 of 10 is written as 3 / 10 and fills
    // 0.39.
    delivery.SetDeliveryProgress(3.9, 10);
    EXPECT_EQ(Text("Current/Delivery/Bar/Text"), "3 / 10");
    EXPECT_FLOAT_EQ(At<core::widgets::ProgressView>("Current/Delivery/Bar/View").Value(), 0.39F);

    std::shared_ptr<ManualOrder> manual = Manual();
    delivery.SetOrder(*manual);
    // The goal is the order's own amount of two, and the progress set by hand above is replaced.
    EXPECT_EQ(Text("Current/Delivery/Bar/Text"), "0 / 2");
    EXPECT_EQ(Text("Current/Delivery/Soft/Row/T"), "100");
    EXPECT_EQ(Text("Current/Delivery/Manager/Row/T"), "5");
    EXPECT_EQ(Text("Current/Delivery/Dialog/Row/T"), "2");

    // A reward of a single resource fills the first slot, and the slots left over from the manual
    // order must be hidden again.
    auto cheese = CreateOrder<AutoOrder>(
        creator, std::make_shared<AutoOrderData>(
                     std::make_shared<RewardData>(std::vector<ResourceData>{{"resources/cheese", 3}}),
                     std::make_shared<TransportationData>("resources/barrel", 1)));
    delivery.SetOrder(*cheese);
    EXPECT_TRUE(Active("Current/Delivery/Soft"));
    EXPECT_FALSE(Active("Current/Delivery/Manager"));

    // A chest reward has no amount, so the first slot shows the chest icon with an empty text.
    auto chest = CreateOrder<AutoOrder>(
        creator, std::make_shared<AutoOrderData>(std::make_shared<RewardData>(TypeLootbox::Free),
                                                 std::make_shared<TransportationData>("resources/barrel", 1)));
    delivery.SetOrder(*chest);
    EXPECT_EQ(At<engine::ui::Image>("Current/Delivery/Soft/Row/I").Sprite(), "Icons/Chest");
    EXPECT_EQ(Text("Current/Delivery/Soft/Row/T"), "");
    EXPECT_FALSE(Active("Current/Delivery/Manager"));

    auto& current = At<layouts::StatusCurrentOrderLayout>("Current");
    auto& reward = At<layouts::OrderRewardLayout>("Current/Reward");
    manual->Accept();
    current.SwitchByOrderStatus(manual->GetStatus());
    // Accepted is not yet delivered, so the reward may be set but Take has to stay hidden.
    reward.SetOrder(*manual);
    EXPECT_TRUE(Active("Current/Delivery"));
    EXPECT_FALSE(Active("Current/Reward"));
    EXPECT_FALSE(Active("Current/Reward/Take"));
    manual->OrderData().SetStatus(OrderStatus::Completed);
    current.SwitchByOrderStatus(manual->GetStatus());
    // The layout is given the order again after its status changed, and this time Take appears.
    reward.SetOrder(*manual);
    EXPECT_TRUE(Active("Current/Reward/Take"));
    EXPECT_FALSE(Active("Current/Delivery"));
    // None selects no face: the delivery stays hidden, as it was after the completed status.
    current.SwitchByOrderStatus(OrderStatus::None);
    EXPECT_FALSE(Active("Current/Delivery")) << "no status leaves the faces as they are";
    EXPECT_EQ(Text("Current/Reward/Caption"), "COMPLETE ORDER");
}

TEST_F(OrderPanelsTest, TheQueueShowsAsManyOrdersAsItHasRowsAndEachRowRejectsItsOwnIndex) {
    auto& queue = At<layouts::QueueLayout>("Queue");
    std::vector<int> rejected;
    // The owner is passed along with the listener and lives to the end of the test, so the rows
    // can be tapped until then.
    engine::Owner owner;
    queue.AddRejectListeners(owner, [&](int index) { rejected.push_back(index); });
    // Two orders leave the third row hidden.
    queue.SetQueueData({Auto(4), Auto(7)});
    EXPECT_TRUE(Active("Queue/Row0"));
    EXPECT_TRUE(Active("Queue/Row1"));
    EXPECT_FALSE(Active("Queue/Row2"));
    // The second row shows the 7 of the second order, so rows follow the order of the queue.
    EXPECT_EQ(Text("Queue/Row1/Dialog/Row/T"), "7");
    Tap("Queue/Row1/Reject");
    EXPECT_EQ(rejected, std::vector<int>{1});
    // More orders than rows: the rows are all used and the fourth order is simply not shown.
    queue.SetQueueData({Auto(), Auto(), Auto(), Auto()});
    EXPECT_TRUE(Active("Queue/Row2"));
}

// Keeps the calls in one list, so their order can be checked as well as their number.
struct Hops : hud::IAnimationCommand {
    void Animate() override { calls.push_back("animate"); }
    void Kill() override { calls.push_back("kill"); }
    std::vector<std::string> calls;
};

TEST_F(OrderPanelsTest, AnAcceptedOrderWaitsInTheQueueThenLoadsIsDeliveredAndIsTakenFromTheCurrentOrderPanel) {
    OrderContainer slots(creator);
    OrderQueue queue;
    // Links the slots to the queue, so it has to exist before the order is accepted; nothing here
    // enqueues by hand.
    OrderTransitionService transitions(queue, slots);
    OrderRunner runner(queue, launch.runner);
    execute::QueueViewModel queueView(At<layouts::QueueLayout>("Queue"), queue);
    execute::ExecuteViewModel current(runner, At<layouts::StatusCurrentOrderLayout>("Current"));
    Hops hops;
    ButtonOfOrdersService button(slots, hops);
    ManualBootstrap placer(*this, slots.ManualOrderSlot());
    placer.Place();
    // The slot already holds an order, but one on offer must not start the hop: the list later has
    // a single animate, from the delivery.
    button.Initialize();
    EXPECT_FALSE(Active("Queue"));
    EXPECT_FALSE(Active("Current/Delivery"));

    std::shared_ptr<ManualOrder> order = std::dynamic_pointer_cast<ManualOrder>(slots.ManualOrderSlot().CurrentOrder());
    order->Accept();
    EXPECT_TRUE(Active("Queue")) << "accepted, the order waits for the loaders";
    EXPECT_EQ(Text("Queue/Row0/Dialog/Row/T"), "2");
    // The runner moves on with the frames: the order leaves the queue and becomes the current one,
    // with nothing delivered yet.
    launch.Frames(13);
    EXPECT_FALSE(Active("Queue"));
    ASSERT_TRUE(Active("Current/Delivery"));
    EXPECT_EQ(Text("Current/Delivery/Bar/Text"), "0 / 2");
    // One of the two goods is unloaded, and the text follows without a frame.
    loaders.Unload();
    EXPECT_EQ(Text("Current/Delivery/Bar/Text"), "1 / 2");
    loaders.Unload();
    // The second unload completes the load, and with the truck back the reward face replaces the
    // delivery.
    truck.Return();
    EXPECT_TRUE(Active("Current/Reward"));
    EXPECT_TRUE(Active("Current/Reward/Take"));
    EXPECT_EQ(hops.calls, std::vector<std::string>{"animate"}) << "the delivered order makes the button hop";

    // Taking pays the 100 of the offer, clears the current order and stops the hop.
    Tap("Current/Reward/Take");
    EXPECT_EQ(Wallet("resources/soft"), 100);
    EXPECT_FALSE(Active("Current/Reward"));
    EXPECT_EQ(current.CurrentOrder(), nullptr);
    EXPECT_EQ(hops.calls, (std::vector<std::string>{"animate", "kill"}));
}

TEST_F(OrderPanelsTest, ARowsRejectButtonRemovesTheOrderItShowsAndItsSlotCoolsDown) {
    OrderContainer slots(creator);
    OrderQueue queue;
    execute::QueueViewModel queueView(At<layouts::QueueLayout>("Queue"), queue);
    ManualBootstrap placer(*this, slots.ManualOrderSlot());
    placer.Place();
    // Does not refill the automatic slot when it expires, so no new order enters the picture.
    struct Idle : IOrderBootstrap {
        void Run() override {}
        engine::Event<>& OnComplete() override { return complete; }
        int Cooldown() const override { return 30; }
        void OnSlotCooldownExpired() override {}
        engine::Event<> complete;
    } idle;
    std::shared_ptr<AutoOrder> first = Auto(3);
    std::shared_ptr<AutoOrder> second = Auto(5);
    slots.AutoOrderSlot().SetOrder(first, idle);
    // There is no transition service in this test, so the orders are queued by hand: automatic,
    // manual, automatic.
    queue.Enqueue(first);
    queue.Enqueue(slots.ManualOrderSlot().CurrentOrder());
    queue.Enqueue(second);
    EXPECT_TRUE(Active("Queue/Row2"));
    // Row 1 shows the manual order. Rejecting it must empty that order's own slot and start the
    // cooldown there.
    Tap("Queue/Row1/Reject");
    EXPECT_TRUE(slots.ManualOrderSlot().IsEmpty());
    EXPECT_TRUE(slots.ManualOrderSlot().IsCountdownRunning());
    EXPECT_EQ(queueView.Orders().size(), 2U);
    // The third order moves up from row 2 to row 1, bringing its 5 along, and the last row is
    // hidden.
    EXPECT_EQ(Text("Queue/Row1/Dialog/Row/T"), "5");
    EXPECT_FALSE(Active("Queue/Row2"));
}

/// A warehouse summary set by hand.
struct Summary : game::orders::IWarehouseParamsCalculator {
    const std::vector<const core::resources::IResourceConfig*>& ListSlotResources() const override { return slots; }
    core::values::ActionValue<double>& AllCountResource() override { return count; }
    core::values::ActionValue<Amounts>& AllResourcesInWarehouse() override { return amounts; }
    core::values::ActionValue<Amounts>& AllCapacityInWarehouse() override { return capacities; }
    core::values::ActionValue<double>& EstimatedCost() override { return cost; }
    core::values::ActionValue<float>& PercentCapacity() override { return percent; }
    // Builds one entry per pair, in the order given, by id first and then by value.
    static Amounts Of(std::vector<std::pair<std::string, double>> entries) {
        Amounts out;
        for (auto& [id, value] : entries) {
            out.emplace_back(id).Value = value;
        }
        return out;
    }
    std::vector<const core::resources::IResourceConfig*> slots;
    // These values are observed by the panel, so a test changes one with SetValue and reads the
    // text straight after.
    core::values::ActionValue<double> count{0};
    core::values::ActionValue<Amounts> amounts;
    core::values::ActionValue<Amounts> capacities;
    core::values::ActionValue<double> cost{0};
    core::values::ActionValue<float> percent{0};
};

TEST_F(OrderPanelsTest, TheFinalWarehousePanelShowsStockedRowsTotalWorthAndFullnessAndTheLabelOnlyWhenEmpty) {
    // A separate instance of the storage template, since the shared panels do not serve this test.
    engine::SceneObject& root = engine.Services().scenes.ProjectScene().Instantiate(
        *engine.Services().assets.Load<engine::SceneTemplate>("Templates/Storage"), nullptr, launch.container);
    engine.Step(0.0);
    auto& panel = *root.GetComponent<layouts::StorageLayout>();
    auto text = [&](const char* path) {
        return root.GetTransform().Find(path)->Object().GetComponent<engine::ui::Text>()->Content();
    };
    auto shown = [&](const char* path) { return root.GetTransform().Find(path)->Object().ActiveSelf(); };
    Summary summary;
    // Set before the service starts. Both amounts are 0, so Initialize must show the label and no
    // row.
    summary.amounts.SetValue(Summary::Of({{"resources/barrel", 0}, {"resources/bottles", 0}}));
    storage::ResourceRowTemplate row;
    game::orders::IWarehouseParamsCalculator& calculator = summary;
    // Throws from both methods, so the test fails if the service tries to build a row instead of
    // using those in the template.
    struct NoBuilder : core::layouts::ILayoutBuilderService {
        core::layouts::ILayout& BuildLayout(core::layouts::ILayout&, const engine::SceneTemplate&) override {
            throw std::logic_error("the panel builds nothing");
        }
        core::layouts::ILayout& BuildLayoutOfType(core::layouts::ILayout&, const std::type_info&,
                                                  const std::string&) override {
            throw std::logic_error("the panel builds nothing");
        }
    } builder;
    storage::ResourceInfoBlockService service(panel, calculator, state.resources, launch.runner, row, builder);
    service.Initialize();
    EXPECT_TRUE(shown("Rows/Empty"));
    EXPECT_FALSE(shown("Rows/Row0"));
    EXPECT_EQ(text("Worth/Text"), "0");

    summary.cost.SetValue(1500);
    // A fraction here, unlike the layout's own setter, which takes percents: 0.579 becomes 57.9
    // and is cut to 57%.
    summary.percent.SetValue(0.579F);
    summary.count.SetValue(3);
    // The barrels get the first row, the empty bottles stay hidden, and one stocked resource is
    // enough to remove the label.
    summary.amounts.SetValue(Summary::Of({{"resources/barrel", 3}, {"resources/bottles", 0}}));
    EXPECT_TRUE(shown("Rows/Row0"));
    EXPECT_EQ(text("Rows/Row0/Text"), "3");
    EXPECT_FALSE(shown("Rows/Row1"));
    EXPECT_FALSE(shown("Rows/Empty"));
    EXPECT_EQ(text("Count"), "3");
    EXPECT_EQ(text("Worth/Text"), "1.5K");
    EXPECT_EQ(text("Capacity"), "57%");

    // Tells the two rules apart: a row needs a whole unit to be shown, while the label goes by the
    // exact amounts, and 0.5 is not 0.
    summary.amounts.SetValue(Summary::Of({{"resources/barrel", 0.5}, {"resources/bottles", 0}}));
    EXPECT_FALSE(shown("Rows/Row0")) << "half a barrel keeps its row, hidden";
    EXPECT_FALSE(shown("Rows/Empty")) << "the label waits for every amount to be 0";
}

TEST_F(OrderPanelsTest, TheBarPanelShowsEachAmountOutOfItsCapacity) {
    engine::SceneObject& root = engine.Services().scenes.ProjectScene().Instantiate(
        *engine.Services().assets.Load<engine::SceneTemplate>("Templates/Storage"), nullptr, launch.container);
    engine.Step(0.0);
    Summary summary;
    // Amounts and capacities list the same ids in the same order, and a row joins one value of
    // each.
    summary.amounts.SetValue(Summary::Of({{"resources/cheese", 4}, {"resources/wineglass", 2}}));
    summary.capacities.SetValue(Summary::Of({{"resources/cheese", 20}, {"resources/wineglass", 1500}}));
    storage::BaseResourceInfoBlockService service(*root.GetComponent<layouts::StorageLayout>(), summary,
                                                  state.resources, launch.runner);
    service.Initialize();
    auto text = [&](const char* path) {
        return root.GetTransform().Find(path)->Object().GetComponent<engine::ui::Text>()->Content();
    };
    EXPECT_EQ(text("Rows/Row0/Text"), "4/20");
    // Large capacities are shortened, so 1500 is written as 1.5K, while small figures stay whole.
    EXPECT_EQ(text("Rows/Row1/Text"), "2/1.5K");
}

TEST_F(OrderPanelsTest, TheBarCardOffersEachBarOrderGatedByStockAndRoomAndHidesOnceAccepted) {
    OrderContainer slots(creator);
    WineryOrderViewModel card(At<winery::WineryOrderLayout>("WineBar"), state.services, state.resources, state.factory);
    // The slot is still empty, so the card must start hidden.
    card.Init(slots.WineryOrderSlot());
    EXPECT_FALSE(Active("WineBar"));
    auto& accept = At<core::widgets::ButtonLayout>("WineBar/Accept");
    EXPECT_TRUE(accept.Interactable()) << "with no order, no condition holds the button back";

    struct Idle : IOrderBootstrap {
        void Run() override {}
        engine::Event<>& OnComplete() override { return complete; }
        int Cooldown() const override { return 30; }
        void OnSlotCooldownExpired() override {}
        engine::Event<> complete;
    } idle;
    std::shared_ptr<WineryOrder> order = Winery(12);
    // The card is already bound to the slot, so the new order must show it and bring its own
    // conditions to the button.
    slots.WineryOrderSlot().SetOrder(order, idle);
    EXPECT_TRUE(Active("WineBar"));
    EXPECT_EQ(Text("WineBar/Caption"), "WINE BAR ORDER");
    EXPECT_EQ(Text("WineBar/Row/T"), "12");
    EXPECT_FALSE(accept.Interactable()) << "neither warehouse is there: the new conditions reach the button";

    // TryInvoke runs the listeners even though the button is not interactable, so the order can be
    // accepted without any warehouse.
    accept.TryInvoke();
    EXPECT_EQ(order->GetStatus(), OrderStatus::Accepted);
    EXPECT_FALSE(Active("WineBar"));
    EXPECT_EQ(Text("WineBar/Caption"), "ORDER QUEUE");

    // Frees the slot from the accepted order, so the next one can be set.
    order->RejectAll();
    std::shared_ptr<WineryOrder> next = Winery(3);
    slots.WineryOrderSlot().SetOrder(next, idle);
    EXPECT_TRUE(Active("WineBar"));
    EXPECT_EQ(Text("WineBar/Row/T"), "3");
    // The conditions are set up anew for the second order, so the button is held back again.
    EXPECT_FALSE(accept.Interactable());
}

}  // namespace
}  // namespace screens::orders
