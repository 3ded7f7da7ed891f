#pragma once

#include "game/warehouses/Warehouse.h"

namespace game::transport {
class DestinationTrigger;
}

namespace game::warehouses {

/// Units taken out of a stock and promised to a pickup.
class ReserveWarehouse : public Warehouse {
public:
    static constexpr const char* Postfix = "_Reserved";
    using Warehouse::Warehouse;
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
