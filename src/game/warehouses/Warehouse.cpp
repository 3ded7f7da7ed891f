/*
 * Routes each change to the slot controller of its resource, which does the checking, saving and
 * raising of events. The constructor opens one data processor for the configuration's key, shares
 * it among the controllers, then builds three views that differ only in their kind. Views refer
 * back to the warehouse and controllers to its processor, so neither may be used after it is gone.
 */
#include "game/warehouses/Warehouse.h"

#include <algorithm>
#include <stdexcept>

namespace game::warehouses {

/// One view of the warehouse: each change goes to the slot of its resource.
class Warehouse::Operation : public ISlotOperation {
public:
    Operation(const Warehouse& warehouse, OperationKind kind) : _warehouse(warehouse), _kind(kind) {}

    bool Add(const core::resources::IResourceConfig& resource, double value) override {
        // For a slot at 8 of 10 given 3, `Can` and `Try` return false, while `Do` stores 11.
        return _warehouse.GetSlot(resource).Apply(_kind, true, value);
    }
    bool AddMany(const ResourceAmounts& amounts) override {
        bool all = true;
        for (const auto& [resource, value] : amounts) {
            if (!resource) {
                throw std::out_of_range("");
            }
            // With `Try` and 10 free in each slot, amounts 5, 20, 1 apply the 5, fail at 20 and
            // never reach the 1.
            if (!Add(*resource, value)) {
                all = false;
                if (_kind != OperationKind::Do) {
                    break;
                }
            }
        }
        return all;
    }
    bool Substract(const core::resources::IResourceConfig& resource, double value) override {
        return _warehouse.GetSlot(resource).Apply(_kind, false, value);
    }

private:
    const Warehouse& _warehouse;
    OperationKind _kind;
};

Warehouse::Warehouse(core::startup::ICreator& creator, WarehouseConfig config) : _config(std::move(config)) {
    _dataProcessor = creator.Instantiate<DataProcessor<WarehouseData>>(_config.GetKey());
    for (const SlotConfig& slot : _config.SlotConfigs) {
        auto controller = std::make_unique<SlotDataController>(slot, *_dataProcessor);
        const core::resources::IResourceConfig* resource = slot.ResourceConfig();
        // Two entries without a resource count as a repeat too. When this throws, slots made for
        // earlier entries are already in the record.
        if (std::find(_resources.begin(), _resources.end(), resource) != _resources.end()) {
            throw std::invalid_argument("Key " + controller->ResourceKey() + " already exist");
        }
        _slots.emplace_back(resource, std::move(controller));
        _resources.push_back(resource);
    }
    _try = std::make_unique<Operation>(*this, OperationKind::Try);
    _do = std::make_unique<Operation>(*this, OperationKind::Do);
    _can = std::make_unique<Operation>(*this, OperationKind::Can);
}

Warehouse::~Warehouse() = default;

SlotDataController& Warehouse::GetSlot(const core::resources::IResourceConfig& resource) const {
    for (const auto& [key, slot] : _slots) {
        if (key == &resource) {
            return *slot;
        }
    }
    throw std::out_of_range(resource.GetKey());
}

SlotObservable Warehouse::operator[](const core::resources::IResourceConfig& resource) const {
    SlotDataController& slot = GetSlot(resource);
    // One lookup gives both, so the index fits this record even if another is stored later.
    auto [record, index] = slot.Locate();
    return SlotObservable(std::move(record), index, slot);
}

core::ITrackable& Warehouse::GetSlotTrackable(const core::resources::IResourceConfig& resource) const {
    return GetSlot(resource);
}

}  // namespace game::warehouses
