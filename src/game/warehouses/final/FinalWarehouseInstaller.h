#pragma once

#include <memory>

#include "core/startup/ICreator.h"
#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/managers/ManagerConfig.h"
#include "game/managers/ManagerView.h"
#include "game/warehouses/WarehouseConfig.h"
#include "game/warehouses/WarehouseRegistries.h"
#include "game/warehouses/final/FinalWarehouseConfigs.h"
#include "game/warehouses/final/FinalWarehouseView.h"

namespace game::warehouses::final {

/// The final warehouse's stock, shared with every scope that names its configuration, with the capacities of the
/// current configuration laid over what its record says.
class FinalWarehouseStock {
public:
    ENGINE_INJECT(FinalWarehouseStock(const WarehouseConfig& config, core::startup::ICreator& creator,
                                      ContainerWarehouses& containerWarehouses));

    Warehouse& Main() const { return *_main; }

private:
    std::shared_ptr<Warehouse> _main;
};

/// Puts the final warehouse into its object's context: its configurations, transport points, stock, reserve and
/// booking, the weighted model, the view and the service, and the warehouse manager.
class FinalWarehouseInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::AssetRef<WarehouseConfigSO> _warehouseConfig;
    engine::AssetRef<ResourcesWeightConfig> _resourcesWeightConfig;
    engine::AssetRef<FinalWarehouseMatrixConfig> _matrixConfig;
    engine::AssetRef<WarehousePrefabsConfig> _prefabsConfig;
    engine::Ref<FinalWarehouseTriggers> _triggers;
    engine::Ref<FinalWarehouseView> _view;
    engine::AssetRef<managers::ManagerConfig> _managerConfig;
    engine::Ref<managers::ManagerIdlePoints> _idlePoints;
};

}  // namespace game::warehouses::final
