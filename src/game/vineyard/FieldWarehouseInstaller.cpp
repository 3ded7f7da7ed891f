/*
 * Fills the scope of one plot's warehouse when that plot's context runs: first the configuration,
 * then the main warehouse made from it, then the reserve and booking warehouses, the transport
 * points and the service.
 */
#include "game/vineyard/FieldWarehouseInstaller.h"

#include "core/startup/ICreator.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "game/warehouses/WarehouseFactories.h"
#include "game/warehouses/WarehouseService.h"

namespace game::vineyard {

void FieldWarehouseInstaller::Describe(engine::Fields& f) {
    f("_warehouseConfig", _warehouseConfig);
    f("_pickup", _pickup);
    f("_dropPoint", _dropPoint);
}

glm::vec3 FieldWarehouseInstaller::DropPoint() const {
    return _dropPoint ? _dropPoint->GetTransform().Position() : GetTransform().Position();
}

void FieldWarehouseInstaller::InstallBindings(engine::Container& container) {
    using namespace warehouses;
    // Tested before anything is bound, so a plot without a configuration fails with its scene path
    // in the message and not on the dereference below.
    if (!_warehouseConfig) {
        throw engine::InjectionError("FieldWarehouseInstaller on " + engine::ScenePath(Object()) +
                                     " names no configuration");
    }
    RememberScope(container);
    // The asset's own configuration object, bound read only: registries and routes compare configurations by
    // identity.
    const WarehouseConfig& config = _warehouseConfig->Config();
    container.Bind<WarehouseConfig>().FromInstance(config).NonLazy();
    // Made here and not by the container, so that the binding below hands out this one object;
    // _main shares its ownership for as long as the installer holds it.
    _main =
        WarehouseFactory(config, container.Resolve<core::startup::ICreator>(), container.Resolve<ContainerWarehouses>())
            .Create();
    container.Bind<Warehouse>().FromInstance(*_main).NonLazy();
    container.Bind<ReserveWarehouse>().FromFactory<ReserveWarehouseFactory>().NonLazy();
    container.Bind<BookingWarehouse>().FromFactory<BookingWarehouseFactory>().NonLazy();
    // The component has several bases, and the cast picks the interface under which it is bound.
    // Code that asks for the triggers reaches this very component.
    container.Bind<IWarehouseTriggers>().FromInstance(static_cast<IWarehouseTriggers&>(*this)).NonLazy();
    container.Bind<IWarehouseService, WarehouseService>().AsTransient().NonLazy();
}

}  // namespace game::vineyard
