/*
 * Drives WineryOrderBootstrap through a whole order flow, with a party whose needs the test sets
 * by hand. The bootstrap fills the winery slot of the order container, the test accepts that
 * order, the runner starts it, and unloading barrels completes it. Completion, rejection, a new
 * party and a wipe are then checked by what the slot holds next. The party's fields are read while
 * the flow runs, so each test sets them before the step that should see them. NextLaunch repeats
 * the start on the stored order records of an earlier flow.
 */
#include <gtest/gtest.h>

#include "game/orders/OrderFlow.h"

namespace {

using namespace orders_test;

/// A party that needs barrels while `running`, with the delivery the test sets.
struct HandParty : IWineryParty {
    bool running = true;
    game::winery::WineryDelivery delivery{"resources/barrel_aged", 2, 0};
    engine::Event<> runParty;
    bool IsRunCreatNewOrder() const override { return running; }
    game::winery::WineryDelivery TransportationForDelivery() const override { return delivery; }
    engine::Event<>& OnRunParty() override { return runParty; }
};

struct WineryBootstrapTest : ::testing::Test, OrderFlow {
    // The party member is already constructed when this body runs, so it can be bound as an
    // instance. Both bindings must be in place before Start.
    WineryBootstrapTest() {
        flow.Bind<IWineryParty>().FromInstance(party);
        flow.Bind<WineryOrderBootstrap>().NonLazy();
    }
    OrderSlot& Slot() { return Get<OrderContainer>().WineryOrderSlot(); }
    // Run is called by hand after Start. Set the party's fields before this call, because the
    // first order may be placed during it.
    void RunStartStep() {
        Start();
        Get<WineryOrderBootstrap>().Run();
    }
    /// Accepts the slot's order and lets the runner start it.
    OrderPtr AcceptAndStart() {
        // The order is read before it is accepted and returned, so that a test can later tell it
        // from the one that follows it in the slot.
        OrderPtr order = Slot().CurrentOrder();
        order->Accept();
        Play(0.2);
        EXPECT_EQ(Get<OrderRunner>().CurrentOrder(), order);
        return order;
    }
    HandParty party;
};

TEST_F(WineryBootstrapTest, DeliveriesFollowOneAnotherWhileThePartyStillNeedsBarrels) {
    // Something remains while the first delivery is made, so its completion places another.
    // Remaining drops to 0 before that completion, and the second delivery then ends the chain
    // although the party is still running.
    party.delivery.Remaining = 3;
    RunStartStep();
    ASSERT_FALSE(Slot().IsEmpty());
    OrderPtr first = AcceptAndStart();
    party.delivery.Remaining = 0;  // what the next delivery leaves to do
    barLoaders.Unload(2);
    ASSERT_FALSE(Slot().IsEmpty()) << "the next delivery is placed as the last one completes";
    EXPECT_NE(Slot().CurrentOrder(), first);

    AcceptAndStart();
    barLoaders.Unload(2);
    EXPECT_TRUE(Slot().IsEmpty()) << "the stock sufficed: nothing more to place";
}

TEST_F(WineryBootstrapTest, ADeliveryRejectedBeforeItIsDoneIsPlacedAgain) {
    // Nothing remains after this delivery, yet a rejection still places it again: only a completed
    // delivery counts towards what the party needs.
    party.delivery.Remaining = 0;
    RunStartStep();
    OrderPtr first = Slot().CurrentOrder();
    first->Accept();
    Get<OrderQueue>().Remove(first);  // rejected from the queue before it ran
    ASSERT_FALSE(Slot().IsEmpty()) << "the party cannot be cancelled, so its barrels are asked for again";
    EXPECT_NE(Slot().CurrentOrder(), first);
    // The flag must fall before the rejection. With the party still running, rejecting would fill
    // the slot again, as it did just above.
    party.running = false;
    Slot().CurrentOrder()->RejectAll();
    EXPECT_TRUE(Slot().IsEmpty()) << "no party waits: nothing is placed";
}

TEST_F(WineryBootstrapTest, ANewPartyReplacesAnUntakenOfferAndFollowsAnAcceptedDelivery) {
    party.running = false;
    RunStartStep();
    EXPECT_TRUE(Slot().IsEmpty());
    // The flag is set before the event is raised, so a subscriber that asks the party during the
    // event finds it running.
    party.running = true;
    party.runParty.Raise();
    OrderPtr offer = Slot().CurrentOrder();
    ASSERT_TRUE(offer);
    party.runParty.Raise();  // a new party while the offer was never taken
    OrderPtr replacement = Slot().CurrentOrder();
    ASSERT_TRUE(replacement);
    EXPECT_NE(replacement, offer);
    EXPECT_EQ(replacement->GetStatus(), OrderStatus::None);

    AcceptAndStart();
    party.runParty.Raise();  // a new party while its delivery is on its way
    EXPECT_EQ(Slot().CurrentOrder(), replacement) << "the accepted delivery is not disturbed";
    int placed = 0;
    // Declared after the counter that the callback captures by reference, so the owner is
    // destroyed first. Subscribing only now leaves the earlier placements out of the count.
    engine::Owner owner;
    Slot().OnAdd.Subscribe(owner, [&](const OrderPtr&) { ++placed; });
    barLoaders.Unload(2);
    EXPECT_EQ(placed, 1) << "the new party's order follows, once";
    EXPECT_FALSE(Slot().IsEmpty());
}

/// The next launch of the wine bar's orders, on the order records another one stored.
struct NextLaunch : OrderFlow {
    // Copies the stored order records before Start, so the new flow finds them as it comes up.
    // Only keys that begin with "orders/" are taken over; other preferences start afresh. A
    // non-empty `replace` is cut out of each record at its first occurrence.
    NextLaunch(HandParty& party, const OrderFlow& before, const std::string& replace = {}) {
        flow.Bind<IWineryParty>().FromInstance(party);
        flow.Bind<WineryOrderBootstrap>().NonLazy();
        for (const auto& [key, text] : before.preferences.Entries()) {
            if (key.starts_with("orders/")) {
                std::string stored = text;
                // Finding an empty string succeeds at position 0, so the empty case is mapped to
                // npos and the record stays as it was.
                if (const std::size_t at = replace.empty() ? std::string::npos : stored.find(replace);
                    at != std::string::npos) {
                    stored.erase(at, replace.size());
                }
                preferences.SetString(key, stored);
            }
        }
        Start();
        Get<WineryOrderBootstrap>().Run();
        Play(0.2);
    }
    OrderSlot& Slot() { return Get<OrderContainer>().WineryOrderSlot(); }
};

TEST_F(WineryBootstrapTest, ANewPartyWaitingForAnAcceptedDeliveryGetsItsOwnAfterARelaunch) {
    // With nothing remaining, completion alone would place no further order. One that appears
    // after the relaunch can therefore only come from the waiting party.
    party.delivery.Remaining = 0;
    RunStartStep();
    AcceptAndStart();
    party.runParty.Raise();  // a new party while the last one's delivery is on its way
    // One barrel of two is unloaded, so the record holds a half-done delivery; the single barrel
    // unloaded after the relaunch finishes it.
    barLoaders.Unload(1);
    const std::string stored = preferences.GetString("orders/winery-order");
    ASSERT_NE(stored.find(R"("PartyWaiting":true)"), std::string::npos) << stored;

    struct Case {
        const char* what;
        // Text to cut from the record. It includes the leading comma, so the JSON stays well
        // formed without the field.
        std::string removed;
        bool placed;
    };
    const std::vector<Case> cases{
        {"the party waits on", "", true},
        {"a record from before the party waiting was kept", R"(,"PartyWaiting":true)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The earlier flow is passed as const and its records are copied, so both cases start from
        // the same stored state.
        NextLaunch next(party, *this, c.removed);
        ASSERT_FALSE(next.Slot().IsEmpty());
        OrderPtr resumed = next.Slot().CurrentOrder();
        EXPECT_EQ(resumed->GetStatus(), OrderStatus::Accepted);
        next.barLoaders.Unload(1);
        EXPECT_NE(next.Slot().CurrentOrder(), resumed) << "the delivery is done";
        ASSERT_EQ(!next.Slot().IsEmpty(), c.placed);
        if (c.placed) {
            EXPECT_EQ(next.Slot().CurrentOrder()->GetStatus(), OrderStatus::None) << "the new party's delivery";
        }
    }
}

TEST_F(WineryBootstrapTest, AWipeRejectsTheRunningDelivery) {
    party.delivery.Remaining = 0;
    RunStartStep();
    OrderPtr order = AcceptAndStart();
    // The party stops before the wipe, so the rejection that the wipe causes does not place the
    // delivery again.
    party.running = false;
    Get<game::prestige::PrestigeWipeService>().RaiseWipedOnly();
    EXPECT_TRUE(Slot().IsEmpty());
    EXPECT_EQ(Get<OrderRunner>().CurrentOrder(), nullptr);
}

}  // namespace
