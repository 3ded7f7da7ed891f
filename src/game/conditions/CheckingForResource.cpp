/*
 * Keeps the slot's last amount beside the threshold, so a change to either repeats one inclusive
 * test: 50 held against a threshold of 50 is available, 49.9 is not.
 */
#include "game/conditions/CheckingForResource.h"

namespace game::conditions {

CheckingForResource::CheckingForResource(const warehouses::SlotObservable& slot, double value)
    : _amount(slot.SlotData().Value()), _value(value) {
    slot.Observable().SlotChange().Subscribe(*this, &CheckingForResource::OnSlotChange);
    SetIsAvailable(_amount >= _value);
}

void CheckingForResource::SetNewValue(double value) {
    _value = value;
    SetIsAvailable(_amount >= _value);
}

void CheckingForResource::OnSlotChange(const warehouses::IReadOnlySlotData& slot) {
    _amount = slot.Value();
    SetIsAvailable(_amount >= _value);
}

}  // namespace game::conditions
