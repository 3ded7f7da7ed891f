#include "game/warehouses/SlotDataController.h"

#include <cmath>
#include <stdexcept>

namespace game::warehouses {

namespace {

/// The first slot of the record with this id, or the record's end.
std::size_t FindSlot(const WarehouseData& data, const std::string& id) {
    std::size_t i = 0;
    while (i < data.Slots.size() && data.Slots[i].warehouseItemDataData.Id != id) {
        ++i;
    }
    return i;
}

}  // namespace

SlotDataController::SlotDataController(const SlotConfig& config, IDataProcessor<WarehouseData>& dataProcessor)
    : _config(config), _dataProcessor(dataProcessor), _id(ResourceKey()) {
    std::shared_ptr<WarehouseData> data = _dataProcessor.GetData();
    if (!data) {
        data = std::make_shared<WarehouseData>();
    }
    const std::string& id = _id;
    const std::size_t at = FindSlot(*data, id);
    if (at < data->Slots.size() && !data->Slots[at].GetKey().empty()) {
        // Stored value and stored capacity win over the configuration, negative ones included (an unchecked
        // subtraction may leave one), unless no build could have written them (a damaged or edited record): an
        // amount that is no number or endless reads as none, such a capacity as configured.
        SlotData& slot = data->Slots[at];
        const bool badValue = !std::isfinite(slot.Value());
        const bool badCapacity = !std::isfinite(slot.Capacity());
        if (badValue || badCapacity) {
            slot.SetValue(badValue ? 0 : slot.Value());
            slot.SetCapacity(badCapacity ? _config.Capacity() : slot.Capacity());
            _dataProcessor.SetData(data);
        }
        return;
    }
    data->Slots.emplace_back(id, _config.Capacity());
    _dataProcessor.SetData(data);
}

std::string SlotDataController::ResourceKey() const {
    const core::resources::IResourceConfig* resource = _config.ResourceConfig();
    return resource ? resource->GetKey() : std::string();
}

std::pair<std::shared_ptr<WarehouseData>, std::size_t> SlotDataController::Locate() const {
    std::shared_ptr<WarehouseData> data = _dataProcessor.GetData();
    const std::size_t at = IndexIn(data);
    return {std::move(data), at};
}

std::size_t SlotDataController::IndexIn(const std::shared_ptr<WarehouseData>& record) const {
    if (record) {
        const bool sameRecord = !_locatedIn.owner_before(record) && !record.owner_before(_locatedIn);
        if (sameRecord && _locatedAt < record->Slots.size() &&
            record->Slots[_locatedAt].warehouseItemDataData.Id == _id) {
            return _locatedAt;
        }
        const std::size_t at = FindSlot(*record, _id);
        if (at < record->Slots.size()) {
            _locatedIn = record;
            _locatedAt = at;
            return at;
        }
    }
    throw std::runtime_error("slot not found");
}

SlotData& SlotDataController::GetSlot() const {
    auto [data, at] = Locate();
    return data->Slots[at];  // the store keeps the record alive
}

template <class Func>
bool SlotDataController::Change(Func&& func) {
    auto [data, at] = Locate();
    if (!func(data->Slots[at])) {
        return false;
    }
    _dataProcessor.SetData(data);
    // A listener of the save may have replaced or grown the record; tell of the slot as it is now.
    auto [current, now] = Locate();
    const SlotData& slot = current->Slots[now];
    _slotChange.Raise(slot);
    _onValueChange.Raise(slot.Value());
    return true;
}

bool SlotDataController::SlotOperation(const std::function<bool(SlotData&)>& func) {
    if (!func) {
        throw std::invalid_argument("func cannot be null");
    }
    return Change(func);
}

bool SlotDataController::Apply(OperationKind kind, bool add, double value) {
    auto allowed = [add, value](const SlotData& slot) {
        return add ? slot.Value() + value <= slot.Capacity() : slot.Value() - value >= 0;
    };
    auto change = [add, value](SlotData& slot) { slot.SetValue(add ? slot.Value() + value : slot.Value() - value); };
    switch (kind) {
        case OperationKind::Can:
            return allowed(GetSlot());
        case OperationKind::Try:
            return Change([&](SlotData& slot) {
                if (!allowed(slot)) {
                    return false;
                }
                change(slot);
                return true;
            });
        case OperationKind::Do:
            return Change([&](SlotData& slot) {
                change(slot);
                return true;
            });
    }
    return false;
}

}  // namespace game::warehouses
