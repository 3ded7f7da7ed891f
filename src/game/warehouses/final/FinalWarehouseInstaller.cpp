/*
 * Binds what the final warehouse needs into its container, from configurations to the service. The
 * stock comes first in the chain: FinalWarehouseStock creates it and sets its capacities, the
 * model takes the warehouse from there, and the service takes it from the model. Triggers, manager
 * configuration and idle points may be absent, while the other references are required.
 */
#include "game/warehouses/final/FinalWarehouseInstaller.h"

#include <stdexcept>

#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "game/managers/ManagerBinder.h"
#include "game/warehouses/WarehouseFactories.h"
#include "game/warehouses/final/FinalWarehouseService.h"

namespace game::warehouses::final {

FinalWarehouseStock::FinalWarehouseStock(const WarehouseConfig& config, core::startup::ICreator& creator,
                                         ContainerWarehouses& containerWarehouses)
    : _main(WarehouseFactory(config, creator, containerWarehouses).Create()) {
    for (const SlotConfig& slot : config.SlotConfigs) {
        if (slot.ResourceConfig() != nullptr) {
            // Only the capacity is overwritten, the amount in the slot stays: a recorded capacity
            // of 50 becomes 80 if the configuration now says 80. This must be done before the
            // service is built, because its free-space figure starts from these capacities.
            _main->GetSlot(*slot.ResourceConfig()).GetSlot().SetCapacity(slot.Capacity());
        }
    }
}

void FinalWarehouseInstaller::Describe(engine::Fields& f) {
    f("_warehouseConfig", _warehouseConfig);
    f("_resourcesWeightConfig", _resourcesWeightConfig);
    f("_matrixConfig", _matrixConfig);
    f("_prefabsConfig", _prefabsConfig);
    f("_triggers", _triggers);
    f("_view", _view);
    f("_managerConfig", _managerConfig);
    f("_idlePoints", _idlePoints);
}

void FinalWarehouseInstaller::InstallBindings(engine::Container& container) {
    // Checked before the first binding, since all five are dereferenced below.
    if (!_warehouseConfig.Get() || !_resourcesWeightConfig.Get() || !_matrixConfig.Get() || !_prefabsConfig.Get() ||
        !_view) {
        throw engine::InjectionError("FinalWarehouseInstaller on " + engine::ScenePath(Object()) +
                                     " needs its configurations and view");
    }
    container.Bind<WarehouseConfigSO>().FromInstance(*_warehouseConfig.Get()).NonLazy();
    // The registries know a configuration by its address: the asset's own, never a copy, bound read only.
    container.Bind<WarehouseConfig>().FromInstance(_warehouseConfig.Get()->Config());
    container.Bind<ResourcesWeightConfig>().FromInstance(*_resourcesWeightConfig.Get()).NonLazy();
    container.Bind<FinalWarehouseMatrixConfig>().FromInstance(*_matrixConfig.Get()).NonLazy();
    container.Bind<WarehousePrefabsConfig>().FromInstance(*_prefabsConfig.Get()).NonLazy();
    if (_triggers) {
        container.Bind<IWarehouseTriggers>().FromInstance(*_triggers.Get()).NonLazy();
    } else {
        // The service takes its triggers as a pointer, so an explicit null lets it be built
        // without them. TriggerInput and TriggerOutput then return null.
        container.Bind<IWarehouseTriggers>().FromNull();
    }
    container.Bind<FinalWarehouseStock>().NonLazy();
    container.Bind<ReserveWarehouse>().FromFactory<ReserveWarehouseFactory>().NonLazy();
    container.Bind<BookingWarehouse>().FromFactory<BookingWarehouseFactory>().NonLazy();
    // Built by a method because the constructor asks for a Warehouse, which is not bound here as
    // such; it has to be the one held by FinalWarehouseStock. ContainerFinalWarehouseModel is not
    // bound here either and must be resolvable through the container.
    container.Bind<FinalWarehouseModel>()
        .FromMethod([](engine::Container& c) {
            return std::make_unique<FinalWarehouseModel>(c.Resolve<ResourcesWeightConfig>(),
                                                         c.Resolve<FinalWarehouseStock>().Main(),
                                                         c.Resolve<ContainerFinalWarehouseModel>());
        })
        .NonLazy();
    // The view gets its templates and the container here, ahead of the service, whose constructor
    // already asks it for the start position and for unit objects.
    _view->Construct(*_prefabsConfig.Get(), container);
    container.Bind<FinalWarehouseView>().FromInstance(*_view.Get());
    managers::ManagerBinder::Bind(container, _managerConfig.Get(), _idlePoints.Get());
    container.Bind<FinalWarehouseService, IWarehouseService, IFinalWarehouseService>()
        .To<FinalWarehouseService>()
        .NonLazy();
}

}  // namespace game::warehouses::final
