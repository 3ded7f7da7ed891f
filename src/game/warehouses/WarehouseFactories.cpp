/*
 * Looks the warehouse up by its configuration's address and registers a newly made one, so that
 * later calls can find it.
 */
#include "game/warehouses/WarehouseFactories.h"

namespace game::warehouses {

std::shared_ptr<Warehouse> WarehouseFactory::Create() {
    if (std::shared_ptr<Warehouse> registered = _containerWarehouses.TryGetItem(&_warehouseConfig)) {
        return registered;
    }
    auto made = std::make_shared<Warehouse>(_creator, _warehouseConfig);
    _containerWarehouses.AddItem(&_warehouseConfig, made);
    return made;
}

}  // namespace game::warehouses
