/*
 * Turns four sources of order state into conditions. Each class subscribes to its source in the
 * constructor, with itself as the subscriber, and passes what it reads to SetIsAvailable; nothing
 * here polls.
 */
#include "game/orders/OrderConditions.h"

#include "game/orders/ResourcePricing.h"
#include "game/parameters/Parameters.h"

namespace game::orders {

CheckerOrderSlotCooldown::CheckerOrderSlotCooldown(OrderSlot& slot) : _slot(slot) {
    slot.OnCooldownExpired.Subscribe(*this, [this] { SetIsAvailable(_slot.IsEmpty()); });
    // A slot that is empty but still cooling down is not reported here; the handler above does
    // that when the cooldown expires.
    if (slot.IsEmpty() && !slot.InCooldown()) {
        SetIsAvailable(true);
    }
}

CheckingAvailableOrder::CheckingAvailableOrder(availability::OrderAvailableService& service)
    : _availableService(service) {
    SetIsAvailable(service.IsAvailable());
    service.OnChangeAvailable.Subscribe(*this, [this](bool available) { SetIsAvailable(available); });
}

// Unsubscribing comes before the base class disposes, so the service cannot call back into a
// condition already disposed.
void CheckingAvailableOrder::Dispose() {
    _availableService.OnChangeAvailable.Unsubscribe(*this);
    UnitLogic::Dispose();
}

CheckingEnabledAutoOrder::CheckingEnabledAutoOrder(parameters::AutoOrdersEnabled& enabled)
    : _autoOrdersEnabled(enabled) {
    SetIsAvailable(enabled.GetValue());
    enabled.Updated().Subscribe(*this, [this] { SetIsAvailable(_autoOrdersEnabled.GetValue()); });
}

void CheckingEnabledAutoOrder::Dispose() {
    _autoOrdersEnabled.Updated().Unsubscribe(*this);
    UnitLogic::Dispose();
}

CheckingResourceOrder::CheckingResourceOrder(WarehouseParamsCalculator& calculator)
    : _warehouseParamsCalculator(calculator) {
    calculator.AllResourcesInWarehouse().OnUpdate.Subscribe(
        *this, [this](const IWarehouseParamsCalculator::Amounts&) { OnUpdateWarehouse(); });
}

void CheckingResourceOrder::OnUpdateWarehouse() {
    bool any = false;
    // Amounts are compared one good at a time and never summed: two goods at 1.9 give false, a
    // single good at 2.0 gives true.
    for (const auto& entry : _warehouseParamsCalculator.AllResourcesInWarehouse().Value()) {
        any = any || entry.Value >= 2.0;
    }
    SetIsAvailable(any);
}

}  // namespace game::orders
