/*
 * Turns the grid size into a weight capacity and works out how much of it the stock leaves free.
 * The model announces itself in its container on construction, before Init has set the capacity,
 * so readers see 0 until then.
 */
#include "game/warehouses/final/FinalWarehouseModel.h"

#include "engine/runtime/Cast.h"

namespace game::warehouses::final {

FinalWarehouseModel::FinalWarehouseModel(const ResourcesWeightConfig& resourcesWeightConfig, Warehouse& warehouse,
                                         ContainerFinalWarehouseModel& containerFinalWarehouseModel)
    : _resourcesWeightConfig(resourcesWeightConfig),
      _containerFinalWarehouseModel(containerFinalWarehouseModel),
      _warehouse(warehouse) {
    _containerFinalWarehouseModel.SetItem(this);
}

FinalWarehouseModel::~FinalWarehouseModel() {
    // Clears the entry only while it still names this model, so a successor that has already taken
    // the place is kept.
    if (_containerFinalWarehouseModel.GetItem() == this) {
        _containerFinalWarehouseModel.SetItem(nullptr);
    }
}

void FinalWarehouseModel::Init(const FinalWarehouseMatrixConfig& matrixConfig) {
    // Multiplied as double so that large sizes cannot overflow int; the cast then limits the
    // result.
    const double cells = static_cast<double>(matrixConfig.X) * matrixConfig.Y * matrixConfig.Z;
    Capacity.SetValue(engine::SaturatingCast<int>(cells));
}

float FinalWarehouseModel::CurrentFreeSpace() const {
    double weight = 0;
    _warehouse.ForEachSlot([&](const core::resources::IResourceConfig& resource, const IReadOnlySlotData& slot) {
        // Ten units of weight 2 and four of weight 0.5 take 22. A slot's resource without a
        // configured weight throws, even when the slot is empty.
        weight += slot.Value() * _resourcesWeightConfig.GetWeightFor(resource);
    });
    return static_cast<float>(Capacity.Value()) - static_cast<float>(weight);
}

}  // namespace game::warehouses::final
