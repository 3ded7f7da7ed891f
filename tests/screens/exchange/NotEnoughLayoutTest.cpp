/*
 * Checks the exchange popup, which sells resources the player is short of. Input lines of a
 * context are what the wallet receives and output lines what it pays. A test adds lines to
 * `offer`, fills the wallet with Grant, calls Buy and compares the amounts held; a refused
 * purchase must leave them as they were.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/MemoryPreferences.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "game/conditions/GameState.h"
#include "screens/exchange/NotEnoughLayout.h"

namespace screens::exchange {
namespace {

class NotEnoughLayoutTest : public ::testing::Test {
protected:
    // The layout gets its wallet here, before any test can call Buy.
    NotEnoughLayoutTest() { layout.Construct(state.wallet); }

    const core::resources::IResourceConfig& Res(const char* id) { return state.resources.Resource(id); }
    double Held(const char* id) { return state.wallet.GetSlotData(id).Value(); }
    // A failed assertion leaves only this helper; the test is marked as failed but goes on.
    void Grant(const char* id, double value) { ASSERT_TRUE(state.wallet.Add(id, value, "test", "test")); }
    // Gives the context to the layout and presses buy; the result tells whether the exchange took
    // place.
    bool Buy(const std::shared_ptr<ResourcesWindowContext>& context) {
        layout.Initialize(nullptr, context);
        return layout.OnBuyClick();
    }

    // Declared before the state, which is built on it.
    engine::MemoryPreferences preferences;
    game_test::GameState state{preferences};
    engine::Engine engine{engine::EngineOptions{}, engine::PlatformSeams{}};
    NotEnoughLayout& layout =
        engine.Services().scenes.ProjectScene().CreateObject("Exchange").AddComponent<NotEnoughLayout>();
    std::shared_ptr<ResourcesWindowContext> offer = std::make_shared<ResourcesWindowContext>();
};

// The second amount of hard joins the first, 5 + 7.5 = 12.5, and the line keeps its place ahead of
// soft. Configs are compared by address, so the context must refer to the wallet's own config
// objects.
TEST_F(NotEnoughLayoutTest, AddingToAResourceSumsItsLineInFirstAddedOrder) {
    offer->AddOutputResorces(Res("resources/hard"), 5);
    offer->AddOutputResorces(Res("resources/soft"), 1);
    offer->AddOutputResorces(Res("resources/hard"), 7.5);
    ASSERT_EQ(offer->OutputResources().size(), 2U);
    EXPECT_EQ(offer->OutputResources()[0].first, &Res("resources/hard"));
    EXPECT_DOUBLE_EQ(offer->OutputResources()[0].second, 12.5);
}

// Holding exactly the 25 asked for is enough and leaves 0.
TEST_F(NotEnoughLayoutTest, PayingExactlyTheOfferSwapsTheResourcesAndAnUnpricedLineComesFree) {
    Grant("resources/hard", 25);
    offer->AddInputResorces(Res("resources/manager_coin"), 10);
    offer->AddInputResorces(Res("resources/tickets"), 2);  // no rate: given beside the priced line
    offer->AddOutputResorces(Res("resources/hard"), 25);
    EXPECT_TRUE(Buy(offer));
    EXPECT_DOUBLE_EQ(Held("resources/hard"), 0);
    EXPECT_DOUBLE_EQ(Held("resources/manager_coin"), 10);
    EXPECT_DOUBLE_EQ(Held("resources/tickets"), 2);
}

// One short of 25 is refused whole, with no part payment. An offer without any output line is
// refused too, so a missing price never means a free purchase.
TEST_F(NotEnoughLayoutTest, AShortPaymentOrNoPriceAtAllChangesNothing) {
    Grant("resources/hard", 24);
    offer->AddInputResorces(Res("resources/manager_coin"), 10);
    offer->AddOutputResorces(Res("resources/hard"), 25);
    EXPECT_FALSE(Buy(offer));
    EXPECT_DOUBLE_EQ(Held("resources/hard"), 24);
    EXPECT_DOUBLE_EQ(Held("resources/manager_coin"), 0);

    auto unpriced = std::make_shared<ResourcesWindowContext>();
    unpriced->AddInputResorces(Res("resources/manager_coin"), 10);
    EXPECT_FALSE(Buy(unpriced));
    EXPECT_DOUBLE_EQ(Held("resources/manager_coin"), 0);
}

// The slot holds 5 and has room for 12, so 10 more would make 15. The purchase is refused, and the
// 25 hard stay in the wallet.
TEST_F(NotEnoughLayoutTest, WhatTheWalletCouldNotHoldIsNotPaidFor) {
    Grant("resources/hard", 25);
    Grant("resources/manager_coin", 5);
    // The wallet hands out its slots as const, so the cast is needed to limit one.
    const_cast<game::warehouses::IReadOnlySlotData&>(state.wallet.GetSlotData("resources/manager_coin"))
        .SetCapacity(12);
    offer->AddInputResorces(Res("resources/manager_coin"), 10);
    offer->AddOutputResorces(Res("resources/hard"), 25);
    EXPECT_FALSE(Buy(offer));
    EXPECT_DOUBLE_EQ(Held("resources/hard"), 25);
    EXPECT_DOUBLE_EQ(Held("resources/manager_coin"), 5);
}

}  // namespace
}  // namespace screens::exchange
