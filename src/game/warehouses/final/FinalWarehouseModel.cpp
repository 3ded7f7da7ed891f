#include "game/warehouses/final/FinalWarehouseModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    if (_containerFinalWarehouseModel.GetItem() == this) {
        _containerFinalWarehouseModel.SetItem(nullptr);
    }
}

void FinalWarehouseModel::Init(const FinalWarehouseMatrixConfig& matrixConfig) {
    // The slots may hold more weight than the grid has places (the grid shows what fits and counts the rest); the
    // capacity is then what full slots weigh, so that the fullness reads 100 % at full slots and never beyond.
    double room = 0;
    for (const core::resources::IResourceConfig* resource : _warehouse.GetAllResourceConfigsInSlots()) {
        const double capacity = _warehouse[*resource].SlotData().Capacity();
        if (std::isfinite(capacity) && capacity < std::numeric_limits<double>::max() && capacity > 0) {
            room += capacity * _resourcesWeightConfig.GetWeightFor(*resource);
        }
    }
    const double grid = static_cast<double>(matrixConfig.X) * matrixConfig.Y * matrixConfig.Z;
    Capacity.SetValue(engine::SaturatingCast<int>(std::max(grid, room)));
}

float FinalWarehouseModel::CurrentFreeSpace() const {
    double weight = 0;
    for (const core::resources::IResourceConfig* resource : _warehouse.GetAllResourceConfigsInSlots()) {
        weight += _warehouse[*resource].SlotData().Value() * _resourcesWeightConfig.GetWeightFor(*resource);
    }
    return static_cast<float>(Capacity.Value()) - static_cast<float>(weight);
}

}  // namespace game::warehouses::final
