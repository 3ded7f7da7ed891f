#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/managers/ManagerConfig.h"
#include "game/managers/ManagerView.h"
#include "game/production/ProcessorView.h"
#include "game/production/ProductionConfig.h"
#include "game/production/WarehouseView.h"
#include "game/warehouses/RebindableStockPoint.h"

namespace game::production {

/// Puts a building place's production into the place's context: a creator of its own (so that what the place makes
/// sees the place), the configuration, its warehouse configuration, the stock with its reserve and booking
/// companions, the model with its cycle processor, and the building's manager (or explicitly none). Everything is
/// built at once and outlives the building: a building bought again finds the same model.
class ProductionInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

    static void Bind(engine::Container& container, ProductionConfig& config,
                     managers::ProductionManagerConfig* managerConfig, managers::ManagerIdlePoints* managerIdlePoints);

private:
    engine::AssetRef<ProductionConfig> _productionConfig;
    engine::AssetRef<managers::ProductionManagerConfig> _managerConfig;
    engine::Ref<managers::ManagerIdlePoints> _managerIdlePoints;
};

/// Puts a building's machine into the building's own context, so that every building made gets fresh ones: the
/// warehouse service over the place's stock (one per asker), the cycle's completion and its waiting, the stock row
/// with the delivery and pickup places, the look, and the services that keep row and look on the records. When the
/// building is taken away, `Wipe` settles the stock point's promises before its services go.
class MachineToolInstaller : public engine::Component,
                             public engine::IInstaller,
                             public warehouses::RebindableStockPoint {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

    static void Bind(engine::Container& container, WarehouseView& warehouseView, ProcessorView& processorView);

private:
    engine::Ref<WarehouseView> _warehouseView;
    engine::Ref<ProcessorView> _processorView;
};

}  // namespace game::production
