/*
 * Fills the containers of a building place and of the building that stands on it. Both
 * InstallBindings methods first test the references they cannot do without, throw an error that
 * carries the scene path if one is absent, and then call a static Bind, which needs no component
 * and can be used with objects from elsewhere. The second installer builds on the first: the
 * ProductionBootstrap it binds works on a ProductionModel, which is bound at the place.
 */
#include "game/production/ProductionInstaller.h"

#include "core/startup/ICreator.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "game/managers/ManagerBinder.h"
#include "game/production/ProductionBootstrap.h"
#include "game/production/ProductionModelFactory.h"
#include "game/production/ProductionViewServices.h"
#include "game/warehouses/WarehouseFactories.h"
#include "game/warehouses/WarehouseService.h"

namespace game::production {

void ProductionInstaller::Describe(engine::Fields& f) {
    f("productionConfig", _productionConfig);
    f("managerConfig", _managerConfig);
    f("managerIdlePoints", _managerIdlePoints);
}

void ProductionInstaller::InstallBindings(engine::Container& container) {
    // Only this reference is mandatory. The two manager references are passed on as pointers
    // without a test, since a building may have no manager.
    if (!_productionConfig) {
        throw engine::InjectionError("ProductionInstaller on " + engine::ScenePath(Object()) +
                                     " needs its production configuration");
    }
    Bind(container, *_productionConfig, _managerConfig.Get(), _managerIdlePoints.Get());
}

// The warehouse configuration is looked up before the first binding, so a building without one
// throws while the container is still untouched.
void ProductionInstaller::Bind(engine::Container& container, ProductionConfig& config,
                               managers::ProductionManagerConfig* managerConfig,
                               managers::ManagerIdlePoints* managerIdlePoints) {
    // Configurations are read only; the container hands out what it binds as it is, to readers alone.
    const warehouses::WarehouseConfig& warehouseConfig = config.WarehouseInternalConfig();
    container.Bind<core::startup::ICreator>().To<core::startup::CreatorInDiContainer>().NonLazy();
    container.Bind<ProductionConfig>().FromInstance(config).NonLazy();
    container.Bind<warehouses::WarehouseConfig>().FromInstance(warehouseConfig).NonLazy();
    container.Bind<warehouses::Warehouse>().FromFactory<warehouses::WarehouseFactory>().NonLazy();
    container.Bind<warehouses::ReserveWarehouse>().FromFactory<warehouses::ReserveWarehouseFactory>().NonLazy();
    container.Bind<warehouses::BookingWarehouse>().FromFactory<warehouses::BookingWarehouseFactory>().NonLazy();
    container.Bind<ProductionModel>().FromFactory<ProductionModelFactory>().NonLazy();
    // Called without a manager configuration too, because the absence of a manager has to be bound
    // as well: ProductionModel takes its manager as a pointer.
    managers::ManagerBinder::Bind(container, managerConfig, managerIdlePoints);
}

void MachineToolInstaller::Describe(engine::Fields& f) {
    f("warehouseView", _warehouseView);
    f("processorView", _processorView);
}

void MachineToolInstaller::InstallBindings(engine::Container& container) {
    // Bind takes both views by reference, so neither may be absent past this point.
    if (!_warehouseView || !_processorView) {
        throw engine::InjectionError("MachineToolInstaller on " + engine::ScenePath(Object()) +
                                     " needs its warehouse view and its processor view");
    }
    RememberScope(container);
    Bind(container, *_warehouseView, *_processorView);
}

void MachineToolInstaller::Bind(engine::Container& container, WarehouseView& warehouseView,
                                ProcessorView& processorView) {
    container.Bind<warehouses::IWarehouseService>().To<warehouses::WarehouseService>().AsTransient().NonLazy();
    container.Bind<ProductionService>().NonLazy();
    // The constructor does the work here, subscribing to the cycle's end and making the first
    // attempt to start. Without NonLazy, production would stand still until something asked for
    // this object.
    container.Bind<ProductionBootstrap>().NonLazy();
    // One view answers to two types, so code that asks for the triggers gets the same object as
    // code that asks for the view.
    container.Bind<WarehouseView, warehouses::IWarehouseTriggers>().FromInstance(warehouseView).NonLazy();
    container.Bind<ProcessorView>().FromInstance(processorView).NonLazy();
    container.Bind<ProductionViewService>().NonLazy();
    container.Bind<WarehouseViewService>().AsTransient().NonLazy();
}

}  // namespace game::production
