/*
 * Drives the executors that turn a started order into single-unit transfers, with stock kept in a
 * plain ledger and time moved by hand. Executing an order reaches the executor through the loading
 * slot it was made over; the executor then posts units into the transfer queue as frames pass, and
 * CarryAll plays the agents that bring them over. Carried units raise the order's completed value,
 * and the last one ends the loading. An executor therefore has to exist before its order is
 * executed. The truck's executor is tested directly and through its installer, the winery's over
 * two ledgers, one for each end of the route.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/assets/Json.h"
#include "engine/scene/SceneObject.h"
#include "game/orders/DeliveryExecutors.h"
#include "game/orders/DeliveryInstallers.h"
#include "game/orders/OrderWorld.h"
#include "game/orders/sets/Aim.h"
#include "game/transport/agents/DestinationTrigger.h"
#include "game/warehouses/WarehouseRegistries.h"
#include "support/SceneFixture.h"

namespace {

using namespace orders_test;
using Resource = core::resources::IResourceConfig;

/// A stock point that keeps its stock, reserve and booked space per resource, with nothing else.
struct Ledger : game::warehouses::IWarehouseService, game::warehouses::IWarehouseTriggers {
    // Filled by operator[], so a resource that was never touched reads as 0. No method checks for
    // a shortage: taking more than is there gives a negative number, which an exact comparison in
    // a test would show.
    std::map<std::string, double> stock, reserve, booked;
    double capacity = 100;
    std::string Key() const override { return "ledger"; }
    game::warehouses::WarehouseServiceKind Kind() const override {
        return game::warehouses::WarehouseServiceKind::Stock;
    }
    game::transport::DestinationTrigger* TriggerInput() const override { return nullptr; }
    game::transport::DestinationTrigger* TriggerOutput() const override { return nullptr; }
    // There is no real warehouse behind the ledger, so code that goes past the service interface
    // fails the test with this exception.
    game::warehouses::Warehouse& GetWarehouse() override { throw std::logic_error("no warehouse"); }
    // Stock and reserve change by opposite amounts. With a capacity of 100 and 10 in stock,
    // reserving 1 raises GetEmptySpace from 90 to 91, while GetAllEmptySpace stays at 90.
    void MoveToReserve(const Resource& r, double v) override {
        stock[r.GetKey()] -= v;
        reserve[r.GetKey()] += v;
    }
    void SubstractFromReserve(const Resource& r, double v) override { reserve[r.GetKey()] -= v; }
    void AddToWarehouse(const Resource& r, double v) override { stock[r.GetKey()] += v; }
    void SubstractFromWarehouse(const Resource& r, double v) override { stock[r.GetKey()] -= v; }
    void AddViewListener(const Resource&, std::function<void(double)>) override {}
    double GetResourceInMainWarehouse(const Resource& r) override { return stock[r.GetKey()]; }
    double GetEmptySpace(const Resource& r) override { return capacity - stock[r.GetKey()]; }
    // Unlike GetEmptySpace this also counts what is reserved and what is still on its way. With a
    // capacity of 1 and one unit booked it gives 1 - 0 - 0 - 1 = 0, where GetEmptySpace still
    // gives 1.
    double GetAllEmptySpace(const Resource& r) override {
        return capacity - stock[r.GetKey()] - reserve[r.GetKey()] - booked[r.GetKey()];
    }
    void ReserveSpaceForDelivery(const Resource& r, double v) override { booked[r.GetKey()] += v; }
    void UnreserveSpaceForDelivery(const Resource& r, double v) override { booked[r.GetKey()] -= v; }
    int GetFullnessPercentage() override { return 0; }
    void WipeWarehouse() override {}
    void ReplaceInContainer() override {}
    void RemoveFromContainer() override {}
};

struct Executors : ::testing::Test, OrderWorld {
    // The qualified name is needed: within the class a plain CarryAll would find this member and
    // not the free function.
    int CarryAll() { return orders_test::CarryAll(transfers); }

    Ledger finalStock;
    // Declared before the queue, which is constructed over it; the same goes for allAgents and
    // agents below. Members are destroyed in reverse, so the registries outlive what was made over
    // them.
    game::transport::ContainerOfTransferOrderContainer registry;
    game::transport::TransferOrderContainer transfers{registry};
    game::transport::ContainerOfContainerTransportAgentInContext allAgents;
    game::transport::ContainerOfTransportAgentInContext agents{allAgents};
};

// An order of 5 meets a stock of 2, then of 3 more. The executor has to wait through the shortage
// and go on by itself: 2 units carried, then 3, make the 5 that send the truck off.
TEST_F(Executors, TheTruckIsLoadedOneUnitAFrameWhileTheWarehouseHasStock) {
    game::transport::DestinationTrigger bay;
    TruckView truckView;
    // The ledger is passed twice because it implements both the stock service and the trigger
    // interface.
    ExecutorTransportContext executor(transfers, finalStock, bay, finalStock, agents, launch.runner, truckView,
                                      truckLoading);
    finalStock.stock["resources/barrel"] = 2;
    auto order = Auto(5);
    order->Execute();
    EXPECT_EQ(transfers.Count(), 0) << "the first unit goes one frame after the start";
    launch.Frames(1);
    EXPECT_EQ(transfers.Count(), 1);
    EXPECT_EQ(finalStock.reserve["resources/barrel"], 1);
    // Five frames would be enough for the rest of the order, so only the empty stock holds the
    // count at 2.
    launch.Frames(5);
    EXPECT_EQ(transfers.Count(), 2) << "two in stock: two posted, then the loading waits";
    EXPECT_EQ(CarryAll(), 2);
    EXPECT_EQ(finalStock.reserve["resources/barrel"], 0);
    EXPECT_EQ(order->OrderData().TransportationsData().CompletedValue, 2);
    finalStock.stock["resources/barrel"] = 3;
    launch.Frames(3);
    EXPECT_EQ(CarryAll(), 3);
    EXPECT_EQ(truck.trips, 1) << "the fifth unit completes the loading and the truck leaves";
}

// The first order is removed while one of its units is still queued. If that unit or its count
// survived, the second order would be credited with it, so both completed values are checked at
// the end.
TEST_F(Executors, UnitsOfARemovedOrderNeverCountForTheNext) {
    game::transport::DestinationTrigger bay;
    TruckView truckView;
    ExecutorTransportContext executor(transfers, finalStock, bay, finalStock, agents, launch.runner, truckView,
                                      truckLoading);
    finalStock.stock["resources/barrel"] = 10;
    auto first = Auto(3);
    first->Execute();
    launch.Frames(1);
    first->RejectAll();
    EXPECT_EQ(transfers.Count(), 0) << "the removal clears the queue";
    auto second = Auto(2);
    second->Execute();
    // Three frames and ample stock for an order of 2: the target, not the stock, limits what is
    // posted.
    launch.Frames(3);
    EXPECT_EQ(CarryAll(), 2);
    EXPECT_EQ(second->OrderData().TransportationsData().CompletedValue, 2);
    EXPECT_EQ(first->OrderData().TransportationsData().CompletedValue, 0);
}

/// The truck's context as the estate sets it up: its installer on the truck's object, aimed at the final warehouse's
/// triggers and configuration, the bay and the truck, below a context holding the registries and the runner.
struct TruckContext : testing_support::SceneFixture, OrderWorld {
    TruckContext() {
        installer = &Project().CreateObject("Order Truck").AddComponent<ExecutorTransportInstaller>();
        // References are set by field name, so renaming a field of the installer means changing
        // the string here as well. They must all be in place before Install runs.
        sets_test::Aim::Into(*installer, "_triggers",
                             Project().CreateObject("Final Warehouse").AddComponent<FinalWarehouseTriggers>());
        sets_test::Aim::Into(*installer, "_triggerCar",
                             Project().CreateObject("Bay").AddComponent<game::transport::DestinationTrigger>());
        sets_test::Aim::Into(*installer, "_transportationView",
                             Project().CreateObject("Truck").AddComponent<TruckView>());
        // FinalConfig loads the same path. The two have to agree, because the installer looks for
        // the warehouse service registered under this configuration.
        engine::json::Read(R"({"_warehouseConfig":"Configs/FinalWarehouse/FinalWarehouse"})", *installer,
                           {.assets = &state.assets});
        outer.Bind<game::warehouses::ContainerWarehouseServices>().FromInstance(state.services);
        outer.Bind<game::transport::ContainerOfTransferOrderContainer>().FromInstance(registry);
        outer.Bind<game::transport::ContainerOfContainerTransportAgentInContext>().FromInstance(allAgents);
        outer.Bind<core::startup::ICoroutineRunner>().FromInstance(launch.runner);
        outer.Start();
    }
    // The child context goes first, in the destructor's body, while the ledger, the registries and
    // the runner its services use are still alive.
    ~TruckContext() override { outer.DestroyChild(context); }
    const game::warehouses::WarehouseConfig& FinalConfig() {
        return state.assets.Load<game::warehouses::WarehouseConfigSO>("Configs/FinalWarehouse/FinalWarehouse")
            ->Config();
    }
    // Kept apart from the constructor so that a test can register the final warehouse before or
    // after it.
    void Install() {
        context.Install(*installer);
        context.Start();
    }
    /// Starts an order of 2 barrels with 2 in stock and lets one frame pass: what the truck's queue then holds.
    int PostedAfterAFrame() {
        finalStock.stock["resources/barrel"] = 2;
        order = Auto(2);
        order->Execute();
        launch.Frames(1);
        return context.Resolve<game::transport::TransferOrderContainer>().Count();
    }

    using FinalWarehouseTriggers = game::warehouses::final::FinalWarehouseTriggers;
    ExecutorTransportInstaller* installer = nullptr;
    Ledger finalStock;
    game::transport::ContainerOfTransferOrderContainer registry;
    game::transport::ContainerOfContainerTransportAgentInContext allAgents;
    std::shared_ptr<AutoOrder> order;
    // Declared after the registries and the ledger so that it is destroyed before them; the child
    // context below is created from it and has to follow it.
    engine::Container outer{&launch.container};
    engine::Container& context = outer.CreateChild(engine::ContainerOptions{.name = "Order Truck"});
};

// Registering the warehouse is what creates the executor, within the AddItem call and with no
// frame in between. The queue does not depend on the warehouse and can be resolved before that.
TEST_F(TruckContext, TheExecutorWaitsForTheFinalWarehouseToRegister) {
    Install();
    EXPECT_FALSE(context.HasBinding<ExecutorTransportContext>());
    EXPECT_EQ(context.Resolve<game::transport::TransferOrderContainer>().Count(), 0) << "the queue is there at once";
    state.services.AddItem(FinalConfig(), finalStock);
    ASSERT_TRUE(context.HasBinding<ExecutorTransportContext>());
    EXPECT_EQ(PostedAfterAFrame(), 1) << "the executor loads the truck";
    EXPECT_EQ(finalStock.reserve["resources/barrel"], 1);
    EXPECT_TRUE(loaders.started.empty()) << "it took over from the loaders set before";
}

// The opposite order of the test above: a warehouse that is already registered raises no further
// event, so the installer has to find it by itself.
TEST_F(TruckContext, TheExecutorIsMadeAtOnceOverARegisteredFinalWarehouse) {
    state.services.AddItem(FinalConfig(), finalStock);
    Install();
    ASSERT_TRUE(context.HasBinding<ExecutorTransportContext>());
    EXPECT_EQ(PostedAfterAFrame(), 1);
}

// Puts one ledger at each end of the route's first node. Each is registered under the
// configuration the node names for that end, which is how the executor finds them through the
// services.
struct WineryExecutors : Executors {
    WineryExecutors() {
        state.services.AddItem(route->TransportNodes().front().From()->Config(), finalStock);
        state.services.AddItem(route->TransportNodes().front().To()->Config(), bar);
        finalStock.stock["resources/barrel_aged"] = 10;
    }
    // Loaded by the member initializer, which runs before the constructor's body reads the node's
    // two ends.
    const game::transport::TransportNodeSO* route =
        state.assets.Load<game::transport::TransportNodeSO>("Configs/Transport/Routes/FinalToWinery");
    Ledger bar;
    // Has to stand before wipeService, whose initializer takes it.
    game::production::ProductionModelsContainer productions;
    std::unique_ptr<game::prestige::PrestigeWipeService> wipeService =
        std::make_unique<game::prestige::PrestigeWipeService>(state.wallet, productions, state.services, registry,
                                                              allAgents, state.transportSystems);
};

// Each frame here lasts a whole second, so one frame posts one unit. A unit on its way is counted
// twice, as reserve at the final warehouse and as booked space at the bar; carrying it turns the
// booking into stock.
TEST_F(WineryExecutors, BarrelsGoOneASecondBookedAtBothEndsAndAWipeGivesTheBookingsBack) {
    ExecutorWineryContext executor(transfers, state.services, launch.runner, *wipeService,
                                   route->TransportNodes().front(), barLoading);
    auto order = Winery(3);
    order->Accept();
    order->Execute();
    launch.Frames(1, 1.0);
    EXPECT_EQ(transfers.Count(), 1);
    EXPECT_EQ(bar.booked["resources/barrel_aged"], 1);
    EXPECT_EQ(finalStock.reserve["resources/barrel_aged"], 1);
    EXPECT_EQ(CarryAll(), 1);
    EXPECT_EQ(bar.stock["resources/barrel_aged"], 1);
    EXPECT_EQ(bar.booked["resources/barrel_aged"], 0);
    launch.Frames(1, 1.0);
    EXPECT_EQ(bar.booked["resources/barrel_aged"], 1);

    // Ledger::WipeWarehouse does nothing, so the booking can only return to 0 through
    // UnreserveSpaceForDelivery. A booking left behind would take up space at the bar for good.
    wipeService->RaiseWipedOnly();
    EXPECT_EQ(transfers.Count(), 0);
    EXPECT_EQ(executor.NumResource(), 0);
    EXPECT_EQ(bar.booked["resources/barrel_aged"], 0) << "the wiped delivery's booking is given back";
    launch.Frames(3, 1.0);
    EXPECT_EQ(transfers.Count(), 0) << "nothing is posted after the wipe";
}

TEST_F(WineryExecutors, AFullBarPausesThePostingWithoutLosingTheCount) {
    ExecutorWineryContext executor(transfers, state.services, launch.runner, *wipeService,
                                   route->TransportNodes().front(), barLoading);
    // The first unit books the only place, so the next two seconds post nothing. NumResource stays
    // at 3 - 1 = 2, the units still to be posted.
    bar.capacity = 1;
    auto order = Winery(3);
    order->Execute();
    launch.Frames(3, 1.0);
    EXPECT_EQ(transfers.Count(), 1);
    EXPECT_EQ(executor.NumResource(), 2);
    order->RejectAll();
    EXPECT_EQ(bar.booked["resources/barrel_aged"], 0) << "breaking the delivery gives its booking back";
}

}  // namespace
