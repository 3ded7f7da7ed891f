/*
 * Follows an order slot through holding an order, losing it, cooling down and being refilled. A
 * counting bootstrap places automatic orders in the slot and records each time the slot reports
 * that a cooldown expired. Tests reject the current order to start a cooldown, then move time
 * forward in frames or skip it. The slot learns its bootstrap only through SetOrder, so an order
 * must be placed before a cooldown can run.
 */
#include <gtest/gtest.h>

#include "game/orders/OrderWorld.h"
#include "game/parameters/GlobalParameters.h"
#include "game/parameters/Parameters.h"

namespace {

using namespace orders_test;

/// Fills the slot with an automatic order whenever told, and on every expiry if `refill` is set.
struct CountingBootstrap : IOrderBootstrap {
    CountingBootstrap(OrderWorld& world, OrderSlot& slot, int cooldown) : world(world), slot(slot), base(cooldown) {}
    void Run() override { Place(); }
    engine::Event<>& OnComplete() override { return complete; }
    int Cooldown() const override { return base; }
    // Counts before refilling, so the expiry is recorded whether or not a new order follows.
    void OnSlotCooldownExpired() override {
        ++expired;
        if (refill) {
            Place();
        }
    }
    // Passes itself along with the order, which gives the slot both the base cooldown and the
    // object to call on expiry.
    void Place() { slot.SetOrder(world.Auto(), *this); }

    OrderWorld& world;
    OrderSlot& slot;
    int base;
    int expired = 0;
    bool refill = false;
    engine::Event<> complete;
};

struct OrderSlots : ::testing::Test, OrderWorld {
    // The slot uses launch and state, which the OrderWorld base has already built, and it must
    // precede the bootstrap that refers to it.
    OrderSlot slot{launch.timers, state.parameters, "slots/manual-order"};
    CountingBootstrap bootstrap{*this, slot, 120};
    void Bonus(double seconds) {
        state.parameters.GetParameter<game::parameters::WaitingOrderTimeSubtrahend>().SetValue(seconds);
    }
};

TEST_F(OrderSlots, RemovalCoolsForTheBaseLessTheTruncatedBonus) {
    struct Case {
        double bonus;
        int cooldown;
    };
    // A bonus of 30.9 is cut to 30, so the wait is 120 - 30 = 90 and not 89.1.
    for (Case c : {Case{0, 120}, Case{30, 90}, Case{30.9, 90}}) {
        Bonus(c.bonus);
        bootstrap.Place();
        EXPECT_EQ(slot.Cooldown(), c.cooldown);
        slot.CurrentOrder()->RejectAll();
        EXPECT_TRUE(slot.InCooldown());
        // Stops one second short of the end, to catch a cooldown that finishes early.
        launch.Frames(1, c.cooldown - 1.0);
        EXPECT_EQ(bootstrap.expired, 0) << c.bonus;
        launch.Frames(2, 1.0);
        EXPECT_EQ(bootstrap.expired, 1) << c.bonus;
        EXPECT_FALSE(slot.InCooldown());
        // The cases share one bootstrap, so its count has to start again from zero.
        bootstrap.expired = 0;
    }
}

TEST_F(OrderSlots, AZeroCooldownRefillsInsideTheRemoval) {
    CountingBootstrap quick(*this, slot, 30);
    quick.refill = true;
    Bonus(30);
    quick.Place();
    int expiredEvents = 0;
    engine::Owner owner;
    slot.OnCooldownExpired.Subscribe(owner, [&] { ++expiredEvents; });
    bool heldDuringRemove = false;
    bool emptyDuringRemoved = false;
    // OnRemove still finds the order in the slot, while OnRemoved comes after it is emptied.
    // Handlers that need the order belong on the first.
    slot.OnRemove.Subscribe(owner, [&](const OrderPtr&) { heldDuringRemove = !slot.IsEmpty(); });
    slot.OnRemoved.Subscribe(owner, [&] { emptyDuringRemoved = slot.IsEmpty(); });
    OrderPtr first = slot.CurrentOrder();
    first->RejectAll();
    EXPECT_TRUE(heldDuringRemove);
    EXPECT_TRUE(emptyDuringRemoved);
    // No frame has run: 30 - 30 leaves no wait, so the expiry and the refill both happen inside
    // RejectAll.
    EXPECT_EQ(quick.expired, 1);
    EXPECT_EQ(expiredEvents, 1);
    EXPECT_FALSE(slot.IsEmpty());
    EXPECT_NE(slot.CurrentOrder(), first);
    EXPECT_FALSE(slot.InCooldown());
}

TEST_F(OrderSlots, SkipEndsARunningCountdownOnceAndOtherwiseDoesNothing) {
    bootstrap.refill = true;
    slot.Skip();  // no countdown yet
    bootstrap.Place();
    slot.Skip();  // holding, not cooling
    EXPECT_EQ(bootstrap.expired, 0);
    OrderPtr first = slot.CurrentOrder();
    first->RejectAll();
    launch.Frames(1, 10);
    slot.Skip();
    EXPECT_EQ(bootstrap.expired, 1);
    OrderPtr second = slot.CurrentOrder();
    slot.Skip();  // a late advert after the end
    EXPECT_EQ(bootstrap.expired, 1);
    EXPECT_EQ(slot.CurrentOrder(), second) << "a late skip does not overwrite the new order";

    slot.DisableCooldown();  // the sale booster: a countdown hidden from InCooldown can still be skipped
    second->RejectAll();
    EXPECT_EQ(bootstrap.expired, 2) << "with the cooldown disabled the next order comes at once";
}

TEST_F(OrderSlots, ARemovalWhileCoolingReplacesTheCountdown) {
    bootstrap.Place();
    slot.CurrentOrder()->RejectAll();
    // The first countdown now has 20 of its 120 seconds left.
    launch.Frames(1, 100);
    bootstrap.Place();  // refilled while cooling, as the automatic and winery slots are
    slot.CurrentOrder()->RejectAll();
    // At 130 seconds the first countdown would have ended, but the second is only 30 seconds in.
    launch.Frames(1, 30);
    EXPECT_EQ(bootstrap.expired, 0) << "the older countdown must not end the cooldown early";
    // This brings the second countdown to 121 seconds, past its own 120.
    launch.Frames(1, 91);
    EXPECT_EQ(bootstrap.expired, 1);
}

TEST_F(OrderSlots, AStoredStartBeforeAnyBootstrapIsIgnored) {
    auto stored = std::make_shared<core::clock::Wait>();
    stored->SetTimeStart(std::make_shared<core::clock::Time>(launch.clock.Now()));
    // Nothing has been placed, so the slot has no bootstrap to give it a cooldown length, and a
    // start time alone must not begin a countdown.
    slot.Restore(stored);
    EXPECT_FALSE(slot.InCooldown());
    EXPECT_FALSE(slot.IsCountdownRunning());
    launch.Frames(1, 200);
    EXPECT_EQ(bootstrap.expired, 0);
}

}  // namespace
