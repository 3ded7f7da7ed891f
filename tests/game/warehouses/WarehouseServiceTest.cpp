/*
 * Exercises the warehouse service of a stock point, which moves goods between a main warehouse, a
 * reserve for promised goods and a booking warehouse for promised space. Each StockPoint is a
 * dependency scope with those three warehouses, and each service made in it enters itself in a
 * registry shared by all scopes. The tests follow amounts through these moves, through the
 * settling of promises left by an earlier run, and through registration and removal. A relaunch is
 * played by building a new store and new registries over the same preferences, after the old stock
 * point has gone.
 */
#include <gtest/gtest.h>

#include <deque>

#include "engine/assets/Json.h"
#include "game/conditions/GameState.h"
#include "game/warehouses/WarehouseFactories.h"
#include "game/warehouses/WarehouseService.h"
#include "support/StoreWithCreator.h"

namespace {

using core::resources::ResourceConfig;
using namespace game::warehouses;

/// A configuration as the editor writes one: with a prefix text, so that its key is its own.
WarehouseConfig AsData(WarehouseConfig config) {
    // Reads the prefix in over the finished configuration and leaves its key and slots as they
    // were. The registry then finds it as "press" and not as "/press", the form a configuration
    // built purely in code would have.
    engine::json::Read(R"({"_prefixKey":""})", config);
    return config;
}

/// One stock point's scope as its installer builds it: the shared registries above, the configuration, the three
/// warehouses, and services made on request.
struct StockPoint {
    StockPoint(testing_support::StoreWithCreator& records, ContainerWarehouses& warehouses,
               ContainerWarehouseServices& services, WarehouseConfig& config)
        : scope(&records.container), creator(scope) {
        // The shared objects and the configuration are bound before Start, the three warehouses
        // only afterwards, because the factories need the scope's creator to make them. Flush
        // comes last, when every binding a service asks for is in place.
        scope.Bind<ContainerWarehouses>().FromInstance(warehouses);
        scope.Bind<ContainerWarehouseServices>().FromInstance(services);
        scope.Bind<core::startup::ICreator>().FromInstance(creator);
        scope.Bind<WarehouseConfig>().FromInstance(config);
        scope.Bind<IWarehouseTriggers>().FromNull();
        scope.Start();
        // Only this factory is given the shared registry, so scopes with the same configuration
        // get the same main warehouse, while the reserve and the booking are made anew for each
        // scope.
        main = WarehouseFactory(config, creator, warehouses).Create();
        reserve = ReserveWarehouseFactory(config, creator).Create();
        booking = BookingWarehouseFactory(config, creator).Create();
        scope.Bind<Warehouse>().FromInstance(*main);
        scope.Bind<ReserveWarehouse>().FromInstance(*reserve);
        scope.Bind<BookingWarehouse>().FromInstance(*booking);
        scope.Flush();
    }

    // Each call gives a further service over the same three warehouses; the newest one takes the
    // configuration's place in the registry.
    std::unique_ptr<WarehouseService> NewService() { return scope.Instantiate<WarehouseService>(); }

    // Must stay above creator, which is initialized from it.
    engine::Container scope;
    core::startup::CreatorInDiContainer creator;
    std::shared_ptr<Warehouse> main;
    std::unique_ptr<ReserveWarehouse> reserve;
    std::unique_ptr<BookingWarehouse> booking;
};

struct ServiceFixture : ::testing::Test {
    // Outlives every store built over it, which is what carries amounts from one launch to the
    // next.
    engine::MemoryPreferences preferences;
    std::unique_ptr<testing_support::StoreWithCreator> records =
        std::make_unique<testing_support::StoreWithCreator>(preferences);
    std::unique_ptr<ContainerWarehouses> warehouses = std::make_unique<ContainerWarehouses>();
    std::unique_ptr<ContainerWarehouseServices> services = std::make_unique<ContainerWarehouseServices>();
    ResourceConfig grapes{"resources/grapes", "Grapes"};
    ResourceConfig pack{"resources/grapes_pack", "Pack"};
    WarehouseConfig config = AsData({"press", {SlotConfig(&grapes, false, 10), SlotConfig(&pack, false, 10)}});

    std::unique_ptr<StockPoint> Point() {
        return std::make_unique<StockPoint>(*records, *warehouses, *services, config);
    }

    /// The next launch: a new store over the same preferences and new registries.
    void Relaunch() {
        // Stock points and services of the old run must be destroyed before this call, since they
        // refer to the objects that go here. The tests see to that by closing an inner block
        // first.
        services.reset();
        warehouses.reset();
        records = std::make_unique<testing_support::StoreWithCreator>(preferences);
        warehouses = std::make_unique<ContainerWarehouses>();
        services = std::make_unique<ContainerWarehouseServices>();
    }
};

TEST_F(ServiceFixture, FreeSpaceFollowsTheServicesOwnPromises) {
    auto point = Point();
    auto service = point->NewService();
    service->AddToWarehouse(grapes, 5);
    service->MoveToReserve(grapes, 1);
    service->ReserveSpaceForDelivery(grapes, 2);
    // Capacity 10 less 4 in stock, 1 in reserve and 2 booked leaves 3. Moving goods to the reserve
    // frees nothing, as promised units keep their space.
    EXPECT_EQ(service->GetEmptySpace(grapes), 3);
    EXPECT_EQ(service->GetAllEmptySpace(grapes), 3);
    service->AddToWarehouse(grapes, 1);
    service->MoveToReserve(grapes, 1);
    // One more unit came in and then went to the reserve: 10 - 4 - 2 - 2 = 2.
    EXPECT_EQ(service->GetEmptySpace(grapes), 2);
    EXPECT_EQ(service->GetAllEmptySpace(grapes), 2);
    // A delivery arriving: its booking is given up and the unit takes the space, so the free space
    // stays at 10 - 5 - 2 - 1 = 2.
    service->UnreserveSpaceForDelivery(grapes, 1);
    service->AddToWarehouse(grapes, 1);
    EXPECT_EQ(service->GetEmptySpace(grapes), 2);
    EXPECT_EQ(services->GetItem(config), service.get());
}

TEST_F(ServiceFixture, TheFinalWarehouseIsOfferedWhileItsServiceIsRegistered) {
    auto point = Point();
    WarehouseConfig finalConfig = AsData({"final_warehouse", {SlotConfig(&pack, false, 10)}});
    game_test::PlainFinalWarehouseService final(*point->main);
    services->AddItem(finalConfig, final);
    EXPECT_EQ(services->FinalWarehouse.Value(), &final);
    // Makes a service and destroys it at once, to run both its registration and its removal.
    point->NewService().reset();
    EXPECT_EQ(services->FinalWarehouse.Value(), &final) << "an ordinary stock point that goes leaves it";
    services->RemoveValue(final);  // as the service does when it goes
    EXPECT_EQ(services->FinalWarehouse.Value(), nullptr);
    EXPECT_EQ(services->GetItem(finalConfig), nullptr);
}

// Goods a vehicle took on board come home at the next launch, also when nothing is left in the reserve: the usual
// state, since a loader picks up each reserved unit at once.
TEST_F(ServiceFixture, GoodsOnBoardComeHomeAtTheNextLaunchWithNoReserveLeft) {
    {
        auto point = Point();
        auto service = point->NewService();
        service->AddToWarehouse(grapes, 6);
        service->MoveToReserve(grapes, 2);
        // The goods leave the reserve for the vehicle: main 4, reserve 0, and 2 units that neither
        // of them shows any more.
        service->SubstractFromReserve(grapes, 2);
        EXPECT_EQ((*point->reserve)[grapes].SlotData().Value(), 0);
        EXPECT_EQ(service->GetResourceInMainWarehouse(grapes), 4);
    }
    Relaunch();
    auto point = Point();
    auto service = point->NewService();
    // 4 in stock and 2 from on board.
    EXPECT_EQ(service->GetResourceInMainWarehouse(grapes), 6);
    // The tally of loaded goods is cleared as they return; if it stayed, a further launch could
    // bring the same units home again.
    EXPECT_EQ(point->reserve->Loaded()[grapes].SlotData().Value(), 0);
}

TEST_F(ServiceFixture, PromisesLeftByTheLastRunAreSettledAtTheFirstServiceOnly) {
    {
        auto point = Point();
        auto service = point->NewService();
        service->AddToWarehouse(grapes, 6);
        service->MoveToReserve(grapes, 3);
        service->ReserveSpaceForDelivery(grapes, 2);
    }
    Relaunch();
    auto point = Point();
    auto first = point->NewService();
    // The 3 promised units rejoin the 3 in stock, and the 2 booked spaces lapse, which leaves 10 -
    // 6 = 4 free.
    EXPECT_EQ(first->GetResourceInMainWarehouse(grapes), 6);
    EXPECT_EQ((*point->reserve)[grapes].SlotData().Value(), 0);
    EXPECT_EQ((*point->booking)[grapes].SlotData().Value(), 0);
    EXPECT_EQ(first->GetEmptySpace(grapes), 4);

    // A route books inside the first registration; the stock point's next service must not undo that promise.
    first->MoveToReserve(grapes, 1);
    first->ReserveSpaceForDelivery(pack, 1);
    // Made over warehouses that were already settled in this run, so the live promises of the
    // first service have to survive it.
    auto second = point->NewService();
    EXPECT_EQ((*point->reserve)[grapes].SlotData().Value(), 1);
    EXPECT_EQ((*point->booking)[pack].SlotData().Value(), 1);
    second->SubstractFromReserve(grapes, 1);
    EXPECT_EQ((*point->reserve)[grapes].SlotData().Value(), 0);
    // The later service has replaced the first under the shared configuration, though both are
    // still alive.
    EXPECT_EQ(services->GetItem(config), second.get());

    // Wiping settles again, then empties the stock.
    second->MoveToReserve(grapes, 2);
    // At this point 3 units are in stock, 2 in reserve and 1 pack space is booked; all of it has
    // to be gone afterwards.
    second->WipeWarehouse();
    EXPECT_EQ(second->GetResourceInMainWarehouse(grapes), 0);
    EXPECT_EQ((*point->reserve)[grapes].SlotData().Value(), 0);
    EXPECT_EQ((*point->booking)[pack].SlotData().Value(), 0);
    EXPECT_EQ(second->GetEmptySpace(grapes), 10);
}

TEST_F(ServiceFixture, ViewsFollowStockPlusReserve) {
    auto point = Point();
    auto service = point->NewService();
    std::vector<double> shown;
    service->AddViewListener(grapes, [&](double value) { shown.push_back(value); });
    service->AddToWarehouse(grapes, 4);
    service->MoveToReserve(grapes, 1);
    // The move is two changes and is heard twice: the unit leaves the stock (3), then reaches the
    // reserve (4). Subscribing itself reports nothing, as there is no leading 0.
    EXPECT_EQ(shown, (std::vector<double>{4, 3, 4}));
}

TEST_F(ServiceFixture, FullnessRoundsHalvesToEven) {
    struct Case {
        double capacity, value;
        int percent;
    };
    // A deque also keeps references to its elements valid when more are added at the end, which a
    // vector would not.
    std::deque<WarehouseConfig> configs;  // configurations live as long as the registries, as assets do
    // With two slots the shares are 2/16 = 12.5, which goes down to 12, 6/16 = 37.5, which goes up
    // to 38, and 5/20 = 25 exactly.
    for (const Case c : {Case{8, 2, 12}, Case{8, 6, 38}, Case{10, 5, 25}}) {
        WarehouseConfig& two = configs.emplace_back(
            "f" + std::to_string(c.value),
            std::vector<SlotConfig>{SlotConfig(&grapes, false, c.capacity), SlotConfig(&pack, false, c.capacity)});
        StockPoint point(*records, *warehouses, *services, two);
        auto service = point.NewService();
        service->AddToWarehouse(grapes, c.value);  // over two slots of that capacity
        EXPECT_EQ(service->GetFullnessPercentage(), c.percent) << c.capacity << " " << c.value;
    }
    WarehouseConfig infinite{"i", {SlotConfig(&grapes, true, 0)}};
    StockPoint point(*records, *warehouses, *services, infinite);
    EXPECT_EQ(point.NewService()->GetFullnessPercentage(), 0);
}

// Fullness is read from the slots as they stand whoever changed them: this service, another one over the same stock
// point, a wipe, or the last run.
TEST_F(ServiceFixture, FullnessFollowsTheSlotsThroughEveryChange) {
    {
        auto point = Point();
        auto service = point->NewService();
        auto other = point->NewService();
        EXPECT_EQ(service->GetFullnessPercentage(), 0);
        service->AddToWarehouse(grapes, 6);
        other->AddToWarehouse(pack, 4);
        // 6 grapes and 4 packs in two slots of 10 make 10 of 20.
        EXPECT_EQ(service->GetFullnessPercentage(), 50);
        service->MoveToReserve(grapes, 2);  // promised units leave the stock
        EXPECT_EQ(service->GetFullnessPercentage(), 40);
        other->SubstractFromWarehouse(pack, 4);  // a slot emptied
        EXPECT_EQ(service->GetFullnessPercentage(), 20);
        EXPECT_EQ(other->GetFullnessPercentage(), 20);
        // Goes round both services and changes the warehouse directly, so a figure kept by a
        // service would be out of date: 4 + 1 of 20 is 25.
        point->main->Do().Add(pack, 1);
        EXPECT_EQ(service->GetFullnessPercentage(), 25);
    }
    Relaunch();  // the reserve comes home: 6 grapes and 1 pack of 20
    {
        auto point = Point();
        auto service = point->NewService();
        // 4 + 2 grapes and 1 pack make 7 of 20.
        EXPECT_EQ(service->GetFullnessPercentage(), 35);
        service->WipeWarehouse();
        EXPECT_EQ(service->GetFullnessPercentage(), 0);
        service->AddToWarehouse(pack, 10);
        EXPECT_EQ(service->GetFullnessPercentage(), 50);
    }
}

TEST_F(ServiceFixture, ScopesNamingOneConfigurationShareTheMainWarehouse) {
    auto a = Point();
    auto b = Point();
    EXPECT_EQ(a->main, b->main);
    EXPECT_NE(a->reserve.get(), b->reserve.get());
    // The keys come from the configuration, so the separate reserves and bookings of the two
    // scopes still carry equal keys.
    EXPECT_EQ(a->reserve->Config().GetKey(), "/press_Reserved");
    EXPECT_EQ(b->booking->Config().GetKey(), "/press_Booked");
}

TEST_F(ServiceFixture, RegistryEventsAndEmptiedHolders) {
    auto point = Point();
    int keys = 0;
    int values = 0;
    engine::Owner listener;
    services->OnKeyAdded.Subscribe(listener, [&](const WarehouseConfig*) { ++keys; });
    services->OnValueAdd.Subscribe(listener, [&](IWarehouseService*) { ++values; });
    auto first = point->NewService();
    auto second = point->NewService();
    // The second service joins a key that is already there, so the key is announced once and the
    // services twice.
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(values, 2);

    WarehouseConfig field = AsData({"warehouse_field_1", {SlotConfig(&grapes, false, 1)}});
    WarehouseConfig notField = AsData({"old_warehouse_field", {SlotConfig(&grapes, false, 1)}});
    StockPoint fieldPoint(*records, *warehouses, *services, field);
    StockPoint otherPoint(*records, *warehouses, *services, notField);
    auto fieldService = fieldPoint.NewService();
    auto otherService = otherPoint.NewService();
    // Having the field text somewhere in the key is not enough: "old_warehouse_field" stays out,
    // and so does "press".
    EXPECT_EQ(services->GetFieldWarehouses(), std::vector<IWarehouseService*>{fieldService.get()});

    // A building taken away empties its holder; whoever walks the stock points meets only live services.
    second->RemoveFromContainer();
    EXPECT_EQ(services->GetItem(config), nullptr);
    // The key remains with an empty holder. GetItem answers null for it and Items leaves it out,
    // so a walk needs no null check.
    EXPECT_TRUE(services->Container().ContainsKey(&config));
    for (const auto& [registered, service] : services->Items()) {
        EXPECT_NE(service, nullptr);
        EXPECT_NE(registered, &config);
    }
    second->ReplaceInContainer();
    EXPECT_EQ(services->GetItem("press"), second.get());
    EXPECT_EQ(services->GetItem("/press"), nullptr);
    second.reset();
    // The first service is still alive, but it was replaced earlier and does not move back in.
    EXPECT_EQ(services->GetItem(config), nullptr);  // a service that goes takes itself out
}

}  // namespace
