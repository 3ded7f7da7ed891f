/*
 * Connects stored data to a building's views: one service rebuilds the look from the saved speed
 * level, the other passes stock changes to the stock row. Both work by listening, so neither view
 * has to poll.
 */
#include "game/production/ProductionViewServices.h"

#include "engine/runtime/Cast.h"
#include "game/warehouses/Warehouse.h"

namespace game::production {

ProductionViewService::ProductionViewService(ProcessorView& processorView,
                                             core::storage::IDataStorageService& dataStorageService,
                                             const ProductionConfig& config)
    : _processorView(processorView), _dataStorageService(dataStorageService), _config(config) {}

void ProductionViewService::Initialize() {
    _dataStorageService.AddUpdateDataListenerWithUpdateData(*this, _config.Key(), &ProductionViewService::OnUpdateData);
}

void ProductionViewService::OnUpdateData(const std::shared_ptr<ProductionData>& data) {
    // A building with no record yet is shown at speed level 0.
    _processorView.Build(data ? data->UpgradeSpeedLevel : 0, _config);
}

WarehouseViewService::WarehouseViewService(WarehouseView& warehouseView,
                                           warehouses::IWarehouseService& warehouseService)
    : _warehouseView(warehouseView) {
    std::vector<const core::resources::IResourceConfig*> resources =
        warehouseService.GetWarehouse().GetAllResourceConfigsInSlots();
    // A warehouse without resources in its slots leaves the row untouched: no listener is added
    // and no opening count is set.
    if (resources.empty()) {
        return;
    }
    const core::resources::IResourceConfig& first = *resources.front();
    warehouseService.AddViewListener(
        first, [this](double value) { _warehouseView.SetNumItems(engine::SaturatingCast<int>(value)); });
    // The opening count goes through `InitNumItems`, later ones through `SetNumItems`. Stock is a
    // double, and a plain cast to int would be undefined for values outside the int range.
    _warehouseView.InitNumItems(engine::SaturatingCast<int>(warehouseService.GetResourceInMainWarehouse(first)));
}

}  // namespace game::production
