#pragma once

#include <memory>

#include "game/orders/OrderWorld.h"
#include "game/orders/sets/SetOrdersService.h"
#include "game/orders/sets/SetTruck.h"
#include "game/parameters/Parameters.h"
#include "game/warehouses/WarehouseRegistries.h"

namespace sets_test {

using namespace game::orders::sets;

/// Offers of a fixed resource and amount; the chest draw is the test's to set.
struct HandMaker : IOrderMaker {
    double amount = 2;
    bool lootbox = false;
    std::shared_ptr<OrderData> GenerateOrder() override {
        auto order = std::make_shared<OrderData>();
        order->RequiredResource = core::storage::Resource("resources/barrel");
        order->RequiredResource.Value = amount;
        order->UploadedResource = core::storage::Resource("resources/barrel");
        order->OrderPriceCoefficient = 1;
        return order;
    }
    bool LootboxDropped() override { return lootbox; }
};

/// One launch of the set machines over the order world's wallet, counters, chests and bursts. `Relaunch` opens
/// the next launch over the same saved records, as a restart of the game does.
struct SetWorld : orders_test::OrderWorld {
    struct Machines {
        Machines(SetWorld& world, testing_support::Launch& on)
            : director(on.store, on.runner),
              service(*world.customers, director, world.state.wallet, world.chests, world.state.parameters,
                      world.effects, world.counters) {}
        void Start(SetWorld& world, testing_support::Launch& on) {
            std::optional<NewOrderStateAuto::Watched> watched;
            if (world.finals != nullptr) {
                watched.emplace(NewOrderStateAuto::Watched{on.runner, world.state.parameters, *world.finals,
                                                           world.state.resources});
            }
            service.Start(world.maker, world.random, on.timers, watched);
            transport = std::make_unique<TransportationService>(truck, service);
        }

        OrdersDirector director;
        OrdersService service;
        TransportationView truck;
        std::unique_ptr<TransportationService> transport;
    };

    SetWorld() { SetWait(20); }

    /// The pause between rounds, through the parameter the service reads.
    void SetWait(int seconds) {
        state.parameters.GetParameter<game::parameters::WaitingOrderTimeSubtrahend>().SetValue(30.0 - seconds);
    }
    Machines& Start() {
        machines->Start(*this, *current);
        return *machines;
    }
    void Relaunch() {
        machines.reset();
        next = std::make_unique<testing_support::Launch>(wall, preferences);
        current = next.get();
        machines = std::make_unique<Machines>(*this, *current);
        SetWait(20);
    }
    void Play(double seconds) { current->Frames(static_cast<int>(seconds * 10 + 0.5), 0.1); }
    OrdersData& Regular() { return machines->service.RegularOrdersData(); }
    void Upload(OrdersData& data, int units) {
        for (int i = 0; i < units; ++i) {
            data.GetCurrent().IncrementUploadedResourceValue();
        }
    }
    static core::storage::Resource Amount(const char* id, double value) {
        core::storage::Resource r(id);
        r.Value = value;
        return r;
    }

    const game::orders::CharacterConfigSO* customers =
        state.assets.Load<game::orders::CharacterConfigSO>("Configs/Orders/OrderCustomers");
    HandMaker maker;
    /// The stock points the automatic offers watch, when a test gives them.
    game::warehouses::ContainerWarehouseServices* finals = nullptr;
    engine::Random random{3};
    std::unique_ptr<testing_support::Launch> next;
    testing_support::Launch* current = &launch;
    std::unique_ptr<Machines> machines = std::make_unique<Machines>(*this, launch);
};

}  // namespace sets_test
