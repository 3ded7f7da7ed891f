#pragma once

#include "core/registries/ContainerForSingleObject.h"
#include "core/values/ActionValue.h"
#include "engine/container/Inject.h"
#include "game/warehouses/Warehouse.h"
#include "game/warehouses/final/FinalWarehouseConfigs.h"

namespace game::warehouses::final {

class FinalWarehouseModel;

/// Where the final warehouse's model is found by those built before it (orders read its free space).
class ContainerFinalWarehouseModel : public core::registries::ContainerForSingleObject<FinalWarehouseModel*> {};

/// The weighted capacity of the final warehouse: X x Y x Z weight units of the configured grid, set once, less the
/// weight of what its slots hold. It neither limits intake (the slots do) nor grows with the grid when the warehouse
/// manager widens it; orders and the fullness figure read it.
class FinalWarehouseModel {
public:
    ENGINE_INJECT(FinalWarehouseModel(const ResourcesWeightConfig& resourcesWeightConfig, Warehouse& warehouse,
                                      ContainerFinalWarehouseModel& containerFinalWarehouseModel));
    ~FinalWarehouseModel();

    Warehouse& GetWarehouse() const { return _warehouse; }
    core::values::ActionValue<int> Capacity{0};

    void Init(const FinalWarehouseMatrixConfig& matrixConfig);
    float CurrentCapacity() const { return static_cast<float>(Capacity.Value()); }
    float CurrentFreeSpace() const;

private:
    const ResourcesWeightConfig& _resourcesWeightConfig;
    ContainerFinalWarehouseModel& _containerFinalWarehouseModel;
    Warehouse& _warehouse;
};

}  // namespace game::warehouses::final
