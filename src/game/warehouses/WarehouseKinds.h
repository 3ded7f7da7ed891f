#pragma once

#include <memory>

#include "game/warehouses/Warehouse.h"

namespace game::transport {
class DestinationTrigger;
}

namespace game::warehouses {

/// Units taken out of a stock and promised to a pickup. Beside it, stored under its own key with "_Loaded" added,
/// stand the units a vehicle has loaded from it and not yet unloaded where they go: goods on the road are still the
/// source's until they arrive, so that a launch after a quit or a kill can put them back in its stock.
class ReserveWarehouse : public Warehouse {
public:
    static constexpr const char* Postfix = "_Reserved";
    static constexpr const char* LoadedPostfix = "_Loaded";

    ReserveWarehouse(core::startup::ICreator& creator, const WarehouseConfig& config)
        : Warehouse(creator, config),
          _loaded(std::make_unique<Warehouse>(
              creator, WarehouseConfig(config.Key().substr(config.Key().starts_with('/') ? 1 : 0) + LoadedPostfix,
                                       config.SlotConfigs))) {}

    Warehouse& Loaded() const { return *_loaded; }

private:
    std::unique_ptr<Warehouse> _loaded;
};

/// Free space promised to a delivery on its way.
class BookingWarehouse : public Warehouse {
public:
    static constexpr const char* Postfix = "_Booked";
    using Warehouse::Warehouse;
};

/// Where agents deliver to and pick up from a stock point.
class IWarehouseTriggers {
public:
    virtual ~IWarehouseTriggers() = default;
    virtual transport::DestinationTrigger* TriggerInput() const = 0;
    virtual transport::DestinationTrigger* TriggerOutput() const = 0;
};

}  // namespace game::warehouses
