#pragma once

#include "core/conditions/UnitLogic.h"
#include "game/warehouses/Warehouse.h"

namespace game::production {

/// A condition over one slot of a warehouse, re-checked on every change of that slot until it is disposed.
class WarehouseSlotCondition : public core::conditions::UnitLogic {
public:
    WarehouseSlotCondition(warehouses::Warehouse& warehouse, const core::resources::IResourceConfig& resourceConfig,
                           double needResource);

    void Dispose() override;

protected:
    /// Called by the subclass's constructor, and on every change of the slot.
    void Evaluate(const warehouses::IReadOnlySlotData& slot);
    virtual bool Holds(const warehouses::IReadOnlySlotData& slot) const = 0;

    double NeedResource() const { return _needResource; }
    const warehouses::IReadOnlySlotData& Slot() const { return _slot.SlotData(); }

private:
    warehouses::SlotObservable _slot;
    const core::resources::IResourceConfig& _resourceConfig;
    double _needResource;
};

/// Holds while the slot stores at least the needed amount: a building has input for a cycle.
class ExistInputResourceObservable : public WarehouseSlotCondition {
public:
    ExistInputResourceObservable(warehouses::Warehouse& warehouse,
                                 const core::resources::IResourceConfig& resourceConfig, double needResource);

protected:
    bool Holds(const warehouses::IReadOnlySlotData& slot) const override { return slot.Value() >= NeedResource(); }
};

/// Holds while the slot has room for at least the needed amount: a building can put down a cycle's output.
class ExistEmptySpaceWarehouseObservable : public WarehouseSlotCondition {
public:
    ExistEmptySpaceWarehouseObservable(warehouses::Warehouse& warehouse,
                                       const core::resources::IResourceConfig& resourceConfig, double needResource);

protected:
    bool Holds(const warehouses::IReadOnlySlotData& slot) const override { return slot.EmptySpace() >= NeedResource(); }
};

}  // namespace game::production
