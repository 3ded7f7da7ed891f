#pragma once

#include <memory>
#include <vector>

#include "engine/container/Inject.h"
#include "engine/scene/Ref.h"
#include "game/managers/ManagerModel.h"
#include "game/warehouses/WarehouseService.h"
#include "game/warehouses/final/FinalWarehouseModel.h"
#include "game/warehouses/final/FinalWarehouseView.h"
#include "game/warehouses/final/WarehouseMatrixModel.h"

namespace game::warehouses::final {

/// The service of the final warehouse, where finished goods wait for orders: a stock point whose every whole unit
/// stands in its grid as one object, and whose fullness is its weighted capacity. The grid is the configured X
/// plus the warehouse manager's level wide. A unit the grid has no place for is shown off the grid and remembered,
/// so that taking it later removes that object instead of failing.
class FinalWarehouseService : public WarehouseServiceBase, public IFinalWarehouseService {
public:
    ENGINE_INJECT(FinalWarehouseService(FinalWarehouseModel& finalWarehouse, FinalWarehouseView& view,
                                        const ResourcesWeightConfig& resourcesWeightConfig,
                                        const FinalWarehouseMatrixConfig& matrixConfig, IWarehouseTriggers* triggers,
                                        ReserveWarehouse& reserveWarehouse, ContainerWarehouseServices& container,
                                        const WarehouseConfig& warehouseConfig, managers::IManagerModel* managerModel,
                                        BookingWarehouse& bookingWarehouse));

    WarehouseServiceKind Kind() const override { return WarehouseServiceKind::Final; }
    void SubstractFromReserve(const Resource& resource, double value) override;
    void AddToWarehouse(const Resource& resource, double value) override;
    void SubstractFromWarehouse(const Resource& resource, double value) override;
    int GetFullnessPercentage() override;

    const WarehouseMatrixModel& Matrix() const { return _matrixModel; }
    /// Units shown off the grid, for lack of a place.
    std::size_t UnplacedCount() const;

protected:
    void OnWipeWarehouse() override;

private:
    void Place(const Resource& resource, int count);
    void Take(const Resource& resource, int count);
    /// The grid as wide as the configuration plus the manager's level.
    void Fit();

    FinalWarehouseModel& _finalWarehouse;
    FinalWarehouseView& _view;
    const FinalWarehouseMatrixConfig& _matrixConfig;
    WarehouseMatrixModel _matrixModel;
    managers::IManagerModel* _warehouseManagerModel;
    std::vector<std::pair<const Resource*, engine::Ref<engine::SceneObject>>> _unplaced;
};

}  // namespace game::warehouses::final
