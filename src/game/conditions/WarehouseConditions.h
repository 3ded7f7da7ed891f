#pragma once

#include <string>

#include "game/conditions/ObservingLogic.h"
#include "game/warehouses/WarehouseRegistries.h"

namespace game::conditions {

/// True while the final warehouse holds at least a threshold of a resource. The final warehouse registers with its
/// scene, possibly after the condition is made: until then the condition is false, and it binds to the first one
/// that appears.
class CheckingResourceInFinalWarehouse : public ObservingLogic {
public:
    CheckingResourceInFinalWarehouse(warehouses::ContainerWarehouseServices& registry,
                                     const core::resources::IResourceConfig& resource, double value);

private:
    void Bind(warehouses::IWarehouseService& service);

    warehouses::ContainerWarehouseServices& _registry;
    const core::resources::IResourceConfig& _resource;
    double _value;
    bool _bound = false;
};

/// True while a stock point has at least a given free space for a resource: the room a delivery needs. The stock
/// point is named by key and may register later; until it does the condition is false, and other registrations are
/// ignored.
class CheckingResourceInWarehouse : public ObservingLogic {
public:
    CheckingResourceInWarehouse(warehouses::ContainerWarehouseServices& registry, std::string key,
                                const core::resources::IResourceConfig& resource, double targetEmptySpace);

private:
    void OnItemAdded(const warehouses::WarehouseConfig* config, warehouses::IWarehouseService* service);
    void Bind(warehouses::IWarehouseService& service);

    warehouses::ContainerWarehouseServices& _container;
    std::string _key;
    const core::resources::IResourceConfig& _resource;
    double _targetEmptySpace;
    warehouses::IWarehouseService* _warehouse = nullptr;
};

}  // namespace game::conditions
