#pragma once

#include "core/storage/IDataStorageService.h"
#include "engine/container/Container.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Owner.h"
#include "game/production/ProcessorView.h"
#include "game/production/ProductionData.h"
#include "game/production/WarehouseView.h"
#include "game/warehouses/IWarehouseService.h"

namespace game::production {

/// Keeps a building's look on its speed level: the current record at once, then every save of it.
class ProductionViewService : public engine::Owner, public engine::IInitializable {
public:
    ENGINE_INJECT(ProductionViewService(ProcessorView& processorView,
                                        core::storage::IDataStorageService& dataStorageService,
                                        const ProductionConfig& config));

    /// Follows the record once the context has injected its objects, so that the view has hidden its looks first.
    void Initialize() override;

private:
    void OnUpdateData(const std::shared_ptr<ProductionData>& data);

    ProcessorView& _processorView;
    core::storage::IDataStorageService& _dataStorageService;
    const ProductionConfig& _config;
};

/// Keeps a stock row on its warehouse's first resource, counting the units promised to pickups as still there until
/// they leave. The stock at construction shows at once.
class WarehouseViewService : public engine::Owner {
public:
    ENGINE_INJECT(WarehouseViewService(WarehouseView& warehouseView, warehouses::IWarehouseService& warehouseService));

private:
    WarehouseView& _warehouseView;
};

}  // namespace game::production
