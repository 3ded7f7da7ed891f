/*
 * Checks how an accepted set turns into transfer orders, and when the automatic offer accepts
 * itself. Begin starts the world and then builds the delivery service over its order service, a
 * transfer container and a shelf that only counts stock. Accepting a set puts it in the delivery
 * line; once the director lets it through, the service queues transfers, and carrying them loads
 * the set. Tests change the world's settings before Begin and the shelf's stock at any time.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/orders/sets/SetDelivery.h"
#include "game/orders/sets/SetWorld.h"
#include "game/transport/TransferOrderContainer.h"
#include "game/transport/agents/DestinationTrigger.h"
#include "game/warehouses/IWarehouseService.h"
#include "game/warehouses/WarehouseKinds.h"

namespace sets_test {
namespace {

using Resource = core::resources::IResourceConfig;

/// A final warehouse that only counts its stock.
struct Shelf : game::warehouses::IWarehouseService, game::warehouses::IWarehouseTriggers {
    // Keyed by resource key. Reading through operator[] adds a missing key with 0, so a resource
    // never stocked counts as none.
    std::map<std::string, double> stock;
    std::string Key() const override { return "shelf"; }
    game::warehouses::WarehouseServiceKind Kind() const override {
        return game::warehouses::WarehouseServiceKind::Stock;
    }
    game::transport::DestinationTrigger* TriggerInput() const override { return nullptr; }
    game::transport::DestinationTrigger* TriggerOutput() const override { return nullptr; }
    // A reference cannot be null, so a call that this double does not support throws instead.
    game::warehouses::Warehouse& GetWarehouse() override { throw std::logic_error("no warehouse"); }
    void MoveToReserve(const Resource&, double) override {}
    void SubstractFromReserve(const Resource&, double) override {}
    void AddToWarehouse(const Resource& r, double v) override { stock[r.GetKey()] += v; }
    void SubstractFromWarehouse(const Resource& r, double v) override { stock[r.GetKey()] -= v; }
    void AddViewListener(const Resource&, std::function<void(double)>) override {}
    double GetResourceInMainWarehouse(const Resource& r) override { return stock[r.GetKey()]; }
    // A constant that ignores the stock, so space does not run out however much is added.
    double GetEmptySpace(const Resource&) override { return 100; }
    double GetAllEmptySpace(const Resource&) override { return 100; }
    void ReserveSpaceForDelivery(const Resource&, double) override {}
    void UnreserveSpaceForDelivery(const Resource&, double) override {}
    int GetFullnessPercentage() override { return 0; }
    void WipeWarehouse() override {}
    void ReplaceInContainer() override {}
    void RemoveFromContainer() override {}
};

struct SetDelivery : SetWorld, ::testing::Test {
    // The service is built after Start, once the machines it refers to are there. The shelf is
    // passed twice because it fills two of the service's parameters.
    void Begin() {
        Start();
        delivery = std::make_unique<OrderSetDeliveryService>(machines->service, transfers, shelf, bay, state.resources,
                                                             shelf, &machines->truck);
    }
    int CarryAll() { return orders_test::CarryAll(transfers); }

    game::transport::ContainerOfTransferOrderContainer registry;
    // Built from the registry, so it must be declared after it.
    game::transport::TransferOrderContainer transfers{registry};
    game::transport::DestinationTrigger bay;
    Shelf shelf;
    // Declared last and so destroyed first, before the transfers, the bay and the shelf that it
    // was given.
    std::unique_ptr<OrderSetDeliveryService> delivery;
};

TEST_F(SetDelivery, TheLetThroughSetGetsOneTransferOrderAMissingUnitAndLoadingSendsTheTruck) {
    // Set before Begin, so that the offers made at the start ask for three units. The three
    // missing units become three transfers, and carrying them takes the shelf from 5 to 2.
    maker.amount = 3;
    Begin();
    shelf.stock["resources/barrel"] = 5;
    machines->service.AcceptOrder(OrderType::Regular, {}, {});
    EXPECT_EQ(transfers.Count(), 0) << "nothing before the director lets the set through";
    Play(1.05);
    EXPECT_EQ(transfers.Count(), 3);
    EXPECT_EQ(CarryAll(), 3);
    EXPECT_EQ(shelf.stock["resources/barrel"], 2);
    EXPECT_EQ(Regular().GetCurrent().UploadedResource.Value, 3);
    EXPECT_EQ(Regular().GetStatus(), Status::Transportation);
}

TEST_F(SetDelivery, TurningDownTheSetOnItsWayEmptiesTheQueue) {
    Begin();
    machines->service.AcceptOrder(OrderType::Auto, {}, {});
    Play(1.05);
    ASSERT_EQ(machines->service.AutoOrdersData().GetStatus(), Status::Delivery);
    ASSERT_EQ(transfers.Count(), 2);
    // The two transfers were queued for a set of two units; rejecting the set takes both back
    // before anything is carried.
    machines->service.RejectOrder(OrderType::Auto);
    EXPECT_EQ(transfers.Count(), 0);
}

TEST_F(SetDelivery, TheAutomaticOfferIsAcceptedOnceTheFinalWarehouseHoldsItWhileSwitchedOn) {
    game::warehouses::ContainerWarehouseServices stockPoints;
    // Attached before Begin with its final warehouse still unset, so the world starts with no
    // stock to look at.
    finals = &stockPoints;
    auto& enabled = state.parameters.GetParameter<game::parameters::AutoOrdersEnabled>();
    enabled.SetValue(false);
    Begin();
    OrdersData& automatic = machines->service.AutoOrdersData();
    Play(3);
    EXPECT_EQ(automatic.GetStatus(), Status::NewOrder) << "no final warehouse yet";
    stockPoints.FinalWarehouse.SetValue(&shelf);
    shelf.stock["resources/barrel"] = 2;
    Play(5);
    EXPECT_EQ(automatic.GetStatus(), Status::NewOrder) << "switched off";
    enabled.SetValue(true);
    // Lowered straight after switching on, with no time played in between, so the offer is not
    // judged while two barrels and the switch hold together.
    shelf.stock["resources/barrel"] = 1;
    Play(3);
    EXPECT_EQ(automatic.GetStatus(), Status::NewOrder) << "one barrel of two";
    shelf.stock["resources/barrel"] = 2;
    Play(1.5);
    // Acceptance and the director's turn both fall within the time played, so the set may still be
    // in line or already let through.
    EXPECT_TRUE(automatic.GetStatus() == Status::PreDelivery || automatic.GetStatus() == Status::Delivery)
        << "accepted, in the delivery line";
}

}  // namespace
}  // namespace sets_test
