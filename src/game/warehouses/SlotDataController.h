#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ITrackable.h"
#include "engine/runtime/Event.h"
#include "game/warehouses/DataProcessor.h"
#include "game/warehouses/SlotOperation.h"
#include "game/warehouses/WarehouseConfig.h"
#include "game/warehouses/WarehouseData.h"

namespace game::warehouses {

/// What the views of a slot follow: raised with the slot after every applied change, once its record is saved.
class IDataObservable {
public:
    virtual ~IDataObservable() = default;
    virtual engine::Event<const IReadOnlySlotData&>& SlotChange() = 0;
};

/// One slot of a warehouse over its record: finds the slot by resource id, applies changes to it, saves the whole
/// record, then tells its listeners. It holds no amount itself; the record does, so every warehouse made for the
/// same key sees the same values while raising only its own events.
class SlotDataController : public IDataObservable, public core::ITrackable, public engine::Owner {
public:
    /// Makes the slot in the record when it has none yet (value 0, the configured capacity) and saves it.
    SlotDataController(const SlotConfig& config, IDataProcessor<WarehouseData>& dataProcessor);

    engine::Event<const IReadOnlySlotData&>& SlotChange() override { return _slotChange; }
    engine::Event<double>& OnValueChange() override { return _onValueChange; }

    /// The record's slot of this resource; throws "slot not found" when the record has lost it.
    SlotData& GetSlot() const;
    /// The record and the position of this slot in it.
    std::pair<std::shared_ptr<WarehouseData>, std::size_t> Locate() const;
    /// The position of this slot in `record`, which the store holds under the slot's key now; throws "slot not
    /// found" when it has none (or when there is no record).
    std::size_t IndexIn(const std::shared_ptr<WarehouseData>& record) const;
    /// Calls `func` with the slot; when it returns true, saves the record and raises the events.
    bool SlotOperation(const std::function<bool(SlotData&)>& func);
    /// Applies one change of the given view to this slot.
    bool Apply(OperationKind kind, bool add, double value);

    const SlotConfig& Config() const { return _config; }
    std::string ResourceKey() const;
    double Value() const override { return GetSlot().Value(); }

private:
    template <class Func>
    bool Change(Func&& func);

    SlotConfig _config;
    IDataProcessor<WarehouseData>& _dataProcessor;
    std::string _id;
    // Where the slot was last found, and in which record. Slots are only ever appended to a record and keep their
    // ids, so the position holds for as long as the store hands out the same record object; the record is known by
    // its control block, which the weak pointer keeps from being reused.
    mutable std::weak_ptr<WarehouseData> _locatedIn;
    mutable std::size_t _locatedAt = 0;
    engine::Event<const IReadOnlySlotData&> _slotChange;
    engine::Event<double> _onValueChange;
};

}  // namespace game::warehouses
