#pragma once

#include <memory>
#include <vector>

#include "core/startup/ICreator.h"
#include "game/warehouses/SlotDataController.h"
#include "game/warehouses/SlotOperation.h"
#include "game/warehouses/WarehouseConfig.h"

namespace game::warehouses {

/// A slot as it stands when asked for: its stored data, and where to hear of its changes. It keeps the record it
/// read alive, so it stays readable even when someone stores another record under the key.
class SlotObservable {
public:
    SlotObservable(std::shared_ptr<WarehouseData> record, std::size_t index, IDataObservable& observable)
        : _record(std::move(record)), _index(index), _observable(&observable) {}

    const IReadOnlySlotData& SlotData() const { return _record->Slots[_index]; }
    IDataObservable& Observable() const { return *_observable; }

private:
    std::shared_ptr<WarehouseData> _record;
    std::size_t _index;
    IDataObservable* _observable;
};

/// The game's one container of countable resources: a slot per configured resource, each with an amount and a
/// capacity, all kept in one record under the configuration's key. Building stocks, field stocks, the final
/// warehouse, the reserve and booking companions and the player's wallet are all warehouses. Slots are found by
/// resource configuration, which is compared by identity.
class Warehouse {
public:
    /// Makes the missing slots in the record. Throws when the configuration names one resource twice.
    Warehouse(core::startup::ICreator& creator, WarehouseConfig config);
    virtual ~Warehouse();
    Warehouse(const Warehouse&) = delete;
    Warehouse& operator=(const Warehouse&) = delete;

    ISlotOperation& Try() { return *_try; }
    ISlotOperation& Do() { return *_do; }
    ISlotOperation& Can() { return *_can; }

    /// Throws `std::out_of_range` for a resource without a slot.
    SlotObservable operator[](const core::resources::IResourceConfig& resource) const;
    /// The slot resources in configuration order: for a production, position 0 is the input, 1 the output.
    const std::vector<const core::resources::IResourceConfig*>& GetAllResourceConfigsInSlots() const {
        return _resources;
    }
    /// Calls `visit(resource, slot)` for every slot in configuration order, as the record holds it now: what
    /// `operator[]` would give for each, the record read once. `visit` only reads; it must not change the warehouse.
    template <class Visit>
    void ForEachSlot(Visit&& visit) const {
        const std::shared_ptr<WarehouseData> record = _dataProcessor->GetData();
        for (const auto& [resource, slot] : _slots) {
            const std::size_t at = slot->IndexIn(record);  // throws before a missing record is touched
            visit(*resource, static_cast<const IReadOnlySlotData&>(record->Slots[at]));
        }
    }
    core::ITrackable& GetSlotTrackable(const core::resources::IResourceConfig& resource) const;

    const WarehouseConfig& Config() const { return _config; }
    SlotDataController& GetSlot(const core::resources::IResourceConfig& resource) const;

private:
    class Operation;

    WarehouseConfig _config;
    std::unique_ptr<IDataProcessor<WarehouseData>> _dataProcessor;
    // The slots by resource, in configuration order. A warehouse has a handful of slots (the wallet a few dozen), so
    // a scan of these pairs, one block of memory, finds a slot sooner than a hash would.
    std::vector<std::pair<const core::resources::IResourceConfig*, std::unique_ptr<SlotDataController>>> _slots;
    std::vector<const core::resources::IResourceConfig*> _resources;
    std::unique_ptr<ISlotOperation> _try;
    std::unique_ptr<ISlotOperation> _do;
    std::unique_ptr<ISlotOperation> _can;
};

}  // namespace game::warehouses
