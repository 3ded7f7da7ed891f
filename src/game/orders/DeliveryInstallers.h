#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/orders/TruckView.h"
#include "game/transport/TransportNode.h"
#include "game/transport/agents/DestinationTrigger.h"
#include "game/warehouses/IWarehouseService.h"
#include "game/warehouses/WarehouseConfig.h"
#include "game/warehouses/final/FinalWarehouseView.h"

namespace game::orders {

/// The truck's transport context: its transfer-order queue and its loaders' list at once, and the loading executor
/// over the final warehouse's service, its output trigger and the truck's bay as soon as that service has
/// registered, now or later.
class ExecutorTransportInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    void BindExecutor(engine::Container& container, warehouses::IWarehouseService& service);

    engine::Ref<warehouses::final::FinalWarehouseTriggers> _triggers;
    engine::Ref<transport::DestinationTrigger> _triggerCar;
    engine::AssetRef<warehouses::WarehouseConfigSO> _warehouseConfig;
    engine::Ref<TruckView> _transportationView;
};

/// Marks the truck's object; it binds nothing.
class TruckInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override { f("_truck", _truck); }
    void InstallBindings(engine::Container&) override {}

private:
    engine::Ref<TruckView> _truck;
};

/// The wine bar's transport context: its queue, its carriers' list and the executor over the first node of its
/// route.
class ExecutorWineryInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::AssetRef<transport::TransportNodeSO> _transportNode;
    int _capacity = 5;
};

/// Fixes how many units each carrier of its context takes at once; without it a carrier takes one.
class TransportCapacitySetter : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override { f("_capacity", _capacity); }
    void InstallBindings(engine::Container& container) override;

private:
    int _capacity = 1;
};

}  // namespace game::orders
