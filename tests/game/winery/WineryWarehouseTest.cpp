/*
 * Checks how the winery's warehouses feed a party: which goods count towards an order, what is
 * taken for it, how barrels change kind with prestige and how large the next delivery may be. A
 * launch links the bar's warehouse to the service, and tests set amounts directly before asking
 * the service or the model for its answer. Amounts may be negative, so counting and taking treat
 * them differently. The bar has to be registered before the service counts as initialised.
 */
#include <gtest/gtest.h>

#include "game/winery/WineryFixture.h"

namespace {

using game::winery::WineryModel;
using game::winery::WineryPartyData;
using game::winery::WineryPartyOrders;
using winery_test::Content;
using winery_test::WineryLaunch;

constexpr const char* Aged = "resources/barrel_aged";
constexpr const char* Bottles = "resources/bottles";
constexpr const char* Packs = "resources/bottles_pack";
constexpr const char* Cheese = "resources/cheese";
constexpr const char* Glass = "resources/wineglass";

struct WineryWarehouseFixture : ::testing::Test {
    // Passing false leaves the bar's warehouse unregistered, so a test can subscribe first and
    // then call RegisterBar itself.
    std::unique_ptr<WineryLaunch> Launch(bool registerBar = true) {
        return std::make_unique<WineryLaunch>(content, wall, preferences, registerBar);
    }
    // Builds a list with a single offer, so the current order is this one and its needs are exact
    // numbers instead of drawn ones.
    static WineryPartyOrders OfferNeeding(int barrels, int cheese, int glasses) {
        WineryPartyData offer;
        offer.Barrels = barrels;
        offer.Cheese = cheese;
        offer.Glasses = glasses;
        return WineryPartyOrders({offer});
    }

    Content content;
    testing_support::ManualClock wall;
    engine::MemoryPreferences preferences;
};

TEST_F(WineryWarehouseFixture, TheBarIsHeardOnlyOnceItsWarehouseRegisters) {
    auto bar = Launch(false);
    int updates = 0;
    int inited = 0;
    engine::Owner listener;
    // Both subscriptions come before RegisterBar, because registration raises the first update and
    // then the initialised event. The handler below checks that order by finding exactly one
    // update already counted.
    bar->warehouseService.OnUpdate.Subscribe(listener, [&] { ++updates; });
    bar->warehouseService.OnWarehouseInited.Subscribe(listener, [&] {
        EXPECT_EQ(updates, 1) << "after the first update";
        ++inited;
    });
    EXPECT_FALSE(bar->warehouseService.IsInit());
    bar->RegisterBar();
    EXPECT_TRUE(bar->warehouseService.IsInit());
    EXPECT_EQ(inited, 1);
    // Registration has already raised updates, so the change is measured from here instead of from
    // an assumed total.
    const int before = updates;
    bar->barWarehouse->Do().Add(bar->resources.Resource(Cheese), 2);
    EXPECT_EQ(updates, before + 1);
    EXPECT_EQ(bar->warehouseService.GetCheeseResource().second, 2);
}

TEST_F(WineryWarehouseFixture, OnlyEachKindsNeedCountsTowardsContinueAndTakingMayGoBelowZero) {
    auto bar = Launch();
    struct Case {
        int barrels, cheese, glasses, sum;
    };
    const WineryPartyOrders orders = OfferNeeding(10, 2, 2);
    // The need is 10, 2 and 2, and each kind is held between zero and its own need before adding.
    // Twenty barrels give 10 + 0 + 0 = 10, so a surplus of one kind cannot cover another. With -3,
    // 5 and 1 the sum is 0 + 2 + 1 = 3: a debt counts as nothing instead of lowering the total.
    for (const Case& c : {Case{10, 1, 1, 12}, Case{20, 0, 0, 10}, Case{-3, 5, 1, 3}, Case{4, 2, 2, 8}}) {
        bar->SetBar(Aged, c.barrels);
        bar->SetBar(Cheese, c.cheese);
        bar->SetBar(Glass, c.glasses);
        EXPECT_EQ(bar->warehouseService.GetSumClamped(orders), c.sum)
            << c.barrels << "/" << c.cheese << "/" << c.glasses;
    }
    bar->SetBar(Aged, 10);
    bar->SetBar(Cheese, 1);
    bar->SetBar(Glass, 1);
    // Taking subtracts the full need without clamping: 10 - 10 = 0 barrels, and 1 - 2 = -1 for
    // both cheese and glasses. The caller decides beforehand whether there is enough.
    bar->warehouseService.TakeResources(orders);
    EXPECT_EQ(bar->Bar(Aged), 0);
    EXPECT_EQ(bar->Bar(Cheese), -1);
    EXPECT_EQ(bar->Bar(Glass), -1);
}

TEST_F(WineryWarehouseFixture, APrestigeLevelChangeTurnsOlderBarrelsIntoTheNewKind) {
    auto bar = Launch();
    bar->SetBar(Aged, 5);
    bar->SetBar(Packs, 2);
    bar->SetBar(Bottles, 1);
    // Setting the level selects the kind and the wipe below carries out the conversion. One
    // bottle, five aged barrels at four each and two packs at one each make 1 + 20 + 2 = 23.
    bar->SetPrestige(3);
    bar->wipe.WipeProgress();
    EXPECT_EQ(bar->Bar(Bottles), 1 + 5 * 4 + 2) << "aged barrels count four";
    EXPECT_EQ(bar->Bar(Aged), 0);
    EXPECT_EQ(bar->Bar(Packs), 0);
    EXPECT_EQ(bar->warehouseService.GetActualResource().first->GetKey(), Bottles);

    // Without the reset, the assignment below would build the second launch while the first was
    // still alive, since the right-hand side is evaluated first.
    bar.reset();
    bar = Launch();  // the start-up conversion leaves the present kind alone
    EXPECT_EQ(bar->Bar(Bottles), 23);
    bar->SetPrestige(9);
    EXPECT_EQ(bar->actualPrestige.Resource().GetKey(), Packs) << "a level beyond the list keeps the last kind";
}

TEST_F(WineryWarehouseFixture, TheNextDeliveryShipsWhatTheFinalWarehouseHoldsUpToTheNeedAndTheRoom) {
    auto bar = Launch();
    const int need = bar->model->PartyOrders().CurrentOrder().Barrels;
    auto& aged = bar->resources.Resource(Aged);
    auto delivery = bar->model->TransportationForDelivery();
    EXPECT_EQ(delivery.Key, Aged);
    // The final warehouse is still empty here, yet the target is 1. The floor applies after the
    // other limits, so a target of 1 does not mean that a barrel is waiting.
    EXPECT_EQ(delivery.TargetValue, 1) << "never less than one";
    EXPECT_EQ(delivery.Remaining, need);

    bar->finalWarehouse.Do().Add(aged, 3);
    delivery = bar->model->TransportationForDelivery();
    EXPECT_EQ(delivery.TargetValue, 3);
    EXPECT_EQ(delivery.Remaining, need - 3);

    // The final warehouse now holds 103 barrels, so the order's need becomes the smallest limit
    // and caps the target.
    bar->finalWarehouse.Do().Add(aged, 100);
    EXPECT_EQ(bar->model->TransportationForDelivery().TargetValue, need);
    // Fills the bar to 58, which leaves room for two. That is now below both the need and the 103
    // barrels waiting, so the room decides.
    bar->SetBar(Aged, 60 - 2);
    EXPECT_EQ(bar->model->TransportationForDelivery().TargetValue, 2) << "the bar's room";
}

}  // namespace
