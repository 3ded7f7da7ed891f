/*
 * Turns the state of one warehouse slot into an available or unavailable condition. The base
 * subscribes to the slot's changes and sends each one through Evaluate to the subclass's Holds,
 * whose answer becomes the availability.
 */
#include "game/production/WarehouseSlotConditions.h"

namespace game::production {

WarehouseSlotCondition::WarehouseSlotCondition(warehouses::Warehouse& warehouse,
                                               const core::resources::IResourceConfig& resourceConfig,
                                               double needResource)
    : _slot(warehouse[resourceConfig]), _resourceConfig(resourceConfig), _needResource(needResource) {
    _slot.Observable().SlotChange().Subscribe(*this, &WarehouseSlotCondition::Evaluate);
}

void WarehouseSlotCondition::Dispose() {
    // Unsubscribes first, so no slot change reaches Evaluate once the base has been disposed.
    _slot.Observable().SlotChange().Unsubscribe(*this, &WarehouseSlotCondition::Evaluate);
    UnitLogic::Dispose();
}

void WarehouseSlotCondition::Evaluate(const warehouses::IReadOnlySlotData& slot) { SetIsAvailable(Holds(slot)); }

ExistInputResourceObservable::ExistInputResourceObservable(warehouses::Warehouse& warehouse,
                                                           const core::resources::IResourceConfig& resourceConfig,
                                                           double needResource)
    : WarehouseSlotCondition(warehouse, resourceConfig, needResource) {
    // The first check cannot move into the base constructor, because Holds is still pure virtual
    // while that runs.
    Evaluate(Slot());
}

ExistEmptySpaceWarehouseObservable::ExistEmptySpaceWarehouseObservable(
    warehouses::Warehouse& warehouse, const core::resources::IResourceConfig& resourceConfig, double needResource)
    : WarehouseSlotCondition(warehouse, resourceConfig, needResource) {
    // With 5 needed, room for exactly 5 holds.
    Evaluate(Slot());
}

}  // namespace game::production
