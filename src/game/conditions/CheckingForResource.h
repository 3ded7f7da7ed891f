#pragma once

#include "game/conditions/ObservingLogic.h"
#include "game/warehouses/Warehouse.h"

namespace game::conditions {

/// True while a warehouse slot (usually the wallet's) holds at least a threshold: what a price button follows. The
/// amount is taken from each change the slot announces, so the threshold can move (a price after an upgrade) and
/// be compared at once without reading the record again.
class CheckingForResource : public ObservingLogic {
public:
    CheckingForResource(const warehouses::SlotObservable& slot, double value);

    /// Replaces the threshold and re-checks at once.
    void SetNewValue(double value);
    double Threshold() const { return _value; }

private:
    void OnSlotChange(const warehouses::IReadOnlySlotData& slot);

    double _amount;
    double _value;
};

}  // namespace game::conditions
