#pragma once

#include <memory>

#include "core/startup/ICreator.h"
#include "engine/container/Inject.h"
#include "game/warehouses/WarehouseRegistries.h"

namespace game::warehouses {

/// The main warehouse of the scope's configuration: the registered one when another scope made it already, so that
/// every scope naming one configuration shares one warehouse object.
class WarehouseFactory {
public:
    ENGINE_INJECT(WarehouseFactory(const WarehouseConfig& warehouseConfig, core::startup::ICreator& creator,
                                   ContainerWarehouses& containerWarehouses))
        : _warehouseConfig(warehouseConfig), _creator(creator), _containerWarehouses(containerWarehouses) {}

    std::shared_ptr<Warehouse> Create();

private:
    const WarehouseConfig& _warehouseConfig;
    core::startup::ICreator& _creator;
    ContainerWarehouses& _containerWarehouses;
};

/// A companion over the scope configuration's slots, stored under "/" + key + postfix. Not registered anywhere.
template <class T>
class CompanionWarehouseFactory {
public:
    ENGINE_INJECT(CompanionWarehouseFactory(const WarehouseConfig& warehouseConfig, core::startup::ICreator& creator))
        : _warehouseConfig(warehouseConfig), _creator(creator) {}

    std::unique_ptr<T> Create() {
        return std::make_unique<T>(_creator,
                                   WarehouseConfig(_warehouseConfig.Key() + T::Postfix, _warehouseConfig.SlotConfigs));
    }

private:
    const WarehouseConfig& _warehouseConfig;
    core::startup::ICreator& _creator;
};

using ReserveWarehouseFactory = CompanionWarehouseFactory<ReserveWarehouse>;
using BookingWarehouseFactory = CompanionWarehouseFactory<BookingWarehouse>;

}  // namespace game::warehouses
