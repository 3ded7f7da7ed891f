/*
 * Checks how transport routes turn warehouse stock into transfer orders. Booking one order moves a
 * unit of the source's stock to its reserve and books a space at the target; completing the
 * order's steps clears both and adds the unit to the target's stock. Warehouses are replaced by
 * plain counters and time moves only by stepped frames, so each expected amount can be worked out
 * by hand.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/RegisterTypes.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Assets.h"
#include "game/RegisterTypes.h"
#include "game/transport/TransferOrder.h"
#include "game/transport/TransportService.h"
#include "support/Runtime.h"

namespace {

using namespace game::transport;
using game::warehouses::WarehouseConfigSO;

/// A stock point that keeps the three amounts routes look at: stock, reserve and booked space, with a capacity.
class CountingService : public game::warehouses::IWarehouseService {
public:
    explicit CountingService(double capacity) : capacity(capacity) {}

    double stock = 0, reserve = 0, booked = 0, capacity;

    std::string Key() const override { return {}; }
    game::warehouses::WarehouseServiceKind Kind() const override {
        return game::warehouses::WarehouseServiceKind::Stock;
    }
    DestinationTrigger* TriggerInput() const override { return nullptr; }
    DestinationTrigger* TriggerOutput() const override { return nullptr; }
    // Throws so that a route reaching past the counters to the warehouse itself fails the test.
    game::warehouses::Warehouse& GetWarehouse() override { throw std::logic_error("unused"); }
    // A reserved unit still takes up room, so this leaves the empty space unchanged until the unit
    // is taken from the reserve.
    void MoveToReserve(const Resource&, double v) override { stock -= v, reserve += v; }
    void SubstractFromReserve(const Resource&, double v) override { reserve -= v; }
    void AddToWarehouse(const Resource&, double v) override { stock += v; }
    void SubstractFromWarehouse(const Resource&, double v) override { stock -= v; }
    void AddViewListener(const Resource&, std::function<void(double)>) override {}
    double GetResourceInMainWarehouse(const Resource&) override { return stock; }
    double GetEmptySpace(const Resource& r) override { return GetAllEmptySpace(r); }
    // Booked space counts as used before the goods arrive. With capacity 1 and one delivery booked
    // the result is 0, which stops a second order.
    double GetAllEmptySpace(const Resource&) override { return capacity - stock - reserve - booked; }
    void ReserveSpaceForDelivery(const Resource&, double v) override { booked += v; }
    void UnreserveSpaceForDelivery(const Resource&, double v) override { booked -= v; }
    int GetFullnessPercentage() override { return 0; }
    void WipeWarehouse() override {}
    void ReplaceInContainer() override {}
    void RemoveFromContainer() override {}
};

struct RouteFixture : ::testing::Test {
    // Filled inside the initializer because assets is declared next and is built from it.
    engine::TypeRegistry types = [] {
        engine::TypeRegistry registry;
        engine::RegisterEngineTypes(registry);
        core::RegisterTypes(registry);
        game::RegisterTypes(registry);
        return registry;
    }();
    engine::Assets assets{std::string(VENDANGE_TEST_DATA) + "/transport", types};
    testing_support::ManualClock wall;
    testing_support::Runtime runtime{wall};
    game::warehouses::ContainerWarehouseServices registry;
    ContainerOfTransferOrderContainer orderRegistry;
    TransferOrderContainer orders{orderRegistry};
    std::map<std::string, std::unique_ptr<CountingService>> points;

    // Registers a stock point under the config of the named warehouse asset. Use each name once:
    // building it again destroys the point the registry was given.
    CountingService& Build(const std::string& name, double stock = 0, double capacity = 10) {
        auto& point = points[name] = std::make_unique<CountingService>(capacity);
        // Set before the point joins the registry, since joining can book an order at once.
        point->stock = stock;
        registry.AddItem(assets.Load<WarehouseConfigSO>("Warehouses/" + name)->Config(), *point);
        return *point;
    }
    // Steps of 0.1 s, rounded to the nearest whole frame: 2.5 s gives 25 frames.
    void Seconds(double seconds) { runtime.Frames(static_cast<int>(seconds * 10 + 0.5), 0.1); }
};

TEST_F(RouteFixture, BookingNeedsAWholeUnitAndAWholeSpace) {
    struct Case {
        double stock, capacity;
        int orders;
    };
    // Each case tries five bookings. Half a unit in stock gives none; 3 in stock with room for 1
    // stops after the first; 3 with room for 10 stops when the stock is used up.
    for (Case c : {Case{0.5, 10, 0}, Case{3, 1, 1}, Case{3, 10, 3}}) {
        ContainerOfTransferOrderContainer reg;
        TransferOrderContainer queue{reg};
        CountingService from(10), to(c.capacity);
        from.stock = c.stock;
        auto* so = assets.Load<WarehouseConfigSO>("Warehouses/field_1");
        for (int i = 0; i < 5; ++i) {
            // Both ends use the same warehouse asset, as the amounts that decide the booking come
            // from the two services.
            CreateOrder({.Node = &assets.Load<TransportNodeSO>("Routes/Truck")->TransportNodes()[0],
                         .FromSo = so,
                         .ToSo = so,
                         .FromService = &from,
                         .ToService = &to,
                         .ResourceConfig = so->OutputResourceConfig()},
                        queue);
        }
        EXPECT_EQ(queue.Count(), c.orders) << c.stock << " in stock, room " << c.capacity;
        EXPECT_EQ(from.reserve, c.orders);
        EXPECT_EQ(to.booked, c.orders);
    }
}

TEST_F(RouteFixture, EachRouteWaitsForBothEndsThenBooksOneUnitASecond) {
    auto& nodes = *assets.Load<TransportNodeSO>("Routes/Truck");
    TransportService service(nodes, registry, orders, runtime.runner);
    service.Initialize();
    auto& field = Build("field_1", 5);
    Seconds(3);
    EXPECT_EQ(orders.Count(), 0) << "no press yet";
    auto& press = Build("press");
    // No frame has run since Build, so this order was booked while the press was being registered.
    EXPECT_EQ(orders.Count(), 1) << "the first booking in the frame the second end appears";
    Seconds(2.5);
    // One order at once and two more at one-second steps within 2.5 s make three.
    EXPECT_EQ(orders.Count(), 3);
    EXPECT_EQ(field.reserve, 3);
    EXPECT_EQ(press.booked, 3);

    // The loaded and unloaded batch moves its units from the source's reserve into the target's stock.
    auto batch = Reduce(*orders.Dequeue(5));
    EXPECT_EQ(batch->Count(), 3);
    EXPECT_EQ(batch->Priority(), 1);
    batch->CompleteLoadingResourceOrder();
    batch->CompleteOrder();
    batch->CompleteUnloadingResourceOrder();
    EXPECT_EQ(field.reserve, 0);
    EXPECT_EQ(press.booked, 0);
    EXPECT_EQ(press.stock, 3);
}

// A priority in the asset that is too large for an int is held at the int maximum instead of
// wrapping round.
TEST_F(RouteFixture, PriorityBeyondTheOrdersRangeIsTheirHighest) {
    EXPECT_EQ(assets.Load<TransportNodeSO>("Routes/Truck")->TransportNodes()[1].OrderPriority(),
              std::numeric_limits<int>::max());
}

TEST_F(RouteFixture, AListServesOnlyItsFirstRouteWithBothEnds) {
    TransportToFinalWarehouse service({assets.Load<TransportNodeSO>("Routes/ToFinal")}, registry, orders,
                                      runtime.runner);
    service.Initialize();
    auto& press = Build("press", 5);
    auto& final = Build("final");
    EXPECT_EQ(orders.Count(), 0) << "routines start at once but the first look comes a second later";
    // One look falls within 1.5 s, so one unit is booked from the press.
    Seconds(1.5);
    EXPECT_EQ(press.reserve, 1) << "no cellar: the press route is served";
    // From here the cellar route has both ends too. A route is chosen by its ends being present
    // and not by its stock, so the empty cellar uses up each turn and the press gets none.
    auto& cellar = Build("cellar", 0);
    Seconds(3);
    EXPECT_EQ(press.reserve, 1) << "the empty cellar comes first now and takes the turn";
    EXPECT_EQ(cellar.reserve, 0);
    cellar.stock = 2;
    Seconds(3);
    // Three looks but two units: the third finds the cellar empty again. With the one from the
    // press, the final warehouse has three spaces booked.
    EXPECT_EQ(cellar.reserve, 2);
    EXPECT_EQ(final.booked, 3);
}

}  // namespace
