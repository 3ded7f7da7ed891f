#pragma once

#include "core/conditions/UnitLogic.h"
#include "game/orders/OrderSlot.h"
#include "game/orders/availability/OrderAvailableService.h"

namespace game::parameters {
class AutoOrdersEnabled;
}

namespace game::orders {

class WarehouseParamsCalculator;

/// True while the slot is empty; re-checked each time its cooldown ends.
class CheckerOrderSlotCooldown : public core::conditions::UnitLogic {
public:
    explicit CheckerOrderSlotCooldown(OrderSlot& slot);

private:
    OrderSlot& _slot;
};

/// True while orders exist.
class CheckingAvailableOrder : public core::conditions::UnitLogic {
public:
    explicit CheckingAvailableOrder(availability::OrderAvailableService& service);
    void Dispose() override;

private:
    availability::OrderAvailableService& _availableService;
};

/// True while a sales manager keeps automatic orders on.
class CheckingEnabledAutoOrder : public core::conditions::UnitLogic {
public:
    explicit CheckingEnabledAutoOrder(parameters::AutoOrdersEnabled& enabled);
    void Dispose() override;

private:
    parameters::AutoOrdersEnabled& _autoOrdersEnabled;
};

/// True when the final warehouse holds 2 units or more of some good; re-checked on every change of its summary.
class CheckingResourceOrder : public core::conditions::UnitLogic {
public:
    explicit CheckingResourceOrder(WarehouseParamsCalculator& calculator);
    void OnUpdateWarehouse();

private:
    WarehouseParamsCalculator& _warehouseParamsCalculator;
};

}  // namespace game::orders
