/*
 * Checks that the bar's seven configuration references are set, then registers the configurations
 * and the bar's services in the container. The configurations are bound as existing instances, and
 * the services that take them follow. The production that opens the bar and the price calculator
 * are each bound inside a sub-container, next to the one service that uses them.
 */
#include "game/winery/WineryInstaller.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "game/orders/ResourcePricing.h"
#include "game/winery/WineryAvailableService.h"
#include "game/winery/WineryModel.h"

namespace game::winery {

void WineryInstaller::Describe(engine::Fields& f) {
    f("_warehouseConfigSo", _warehouseConfigSo);
    f("_wineryOrdersConfig", _wineryOrdersConfig);
    f("winaryCharacterConfig", winaryCharacterConfig);
    f("_wineryBuildingConfig", _wineryBuildingConfig);
    f("_wineryOrderSkipConfig", _wineryOrderSkipConfig);
    f("_prestigeResourceConfig", _prestigeResourceConfig);
    f("_productionConfig", _productionConfig);
}

void WineryInstaller::InstallBindings(engine::Container& container) {
    // Checked before the first binding, so a missing reference leaves the container untouched, and
    // the error names the scene object to look at.
    if (!_warehouseConfigSo || !_wineryOrdersConfig || !winaryCharacterConfig || !_wineryBuildingConfig ||
        !_wineryOrderSkipConfig || !_prestigeResourceConfig || !_productionConfig) {
        throw engine::InjectionError("WineryInstaller on " + engine::ScenePath(Object()) +
                                     " needs all of its configurations");
    }
    container.Bind<warehouses::WarehouseConfigSO>().WithId(WarehouseBindId).FromInstance(*_warehouseConfigSo);
    container.Bind<orders::WineCharacterConfigSo>().FromInstance(*winaryCharacterConfig);
    container.Bind<WineryOrdersConfig>().FromInstance(*_wineryOrdersConfig);
    container.Bind<WineryBuildingConfig>().FromInstance(*_wineryBuildingConfig);
    container.Bind<orders::WineryOrderSkipConfig>().FromInstance(*_wineryOrderSkipConfig);
    container.Bind<WineryPrestigeResourceConfig>().FromInstance(*_prestigeResourceConfig);
    container.Bind<ActualPrestige>().NonLazy();

    // The lambda below captures the asset itself through this reference, so it stays valid after
    // this method returns for as long as the asset lives.
    production::ProductionConfig& opening = *_productionConfig;
    container.Bind<WineryAvailableService>()
        .FromSubContainer([&opening](engine::Container& sub) {
            // Bound without an id inside the sub-container, so this production configuration is
            // meant for the availability service and not for the whole context.
            sub.Bind<production::ProductionConfig>().FromInstance(opening);
            sub.Bind<WineryAvailableService>().NonLazy();
        })
        .NonLazy();

    // The bar's stock summary, over the same warehouse configuration.
    warehouses::WarehouseConfigSO& bar = *_warehouseConfigSo;
    container.Bind<orders::WineryWarehouseParamsCalculator>()
        .FromMethod([&bar](engine::Container& c) {
            auto calculator = std::make_unique<orders::WineryWarehouseParamsCalculator>(
                c.Resolve<warehouses::ContainerWarehouses>(), bar, c.Resolve<prestige::PrestigeModel>());
            // The calculator is initialised before it is handed over, so whoever resolves it gets
            // it ready for use.
            calculator->InitializeWarehouse();
            return calculator;
        })
        .NonLazy();
    container.Bind<WineryWarehouseService>().NonLazy();
    // Offers are priced by the unit worth of an aged barrel, with a calculator of the bar's own.
    container.Bind<WineryPartyGenerator>()
        .FromSubContainer([](engine::Container& sub) {
            sub.Bind<orders::CostResourceCalculator>();
            sub.Bind<WineryPartyGenerator>().NonLazy();
        })
        .NonLazy();
    // Bound last: the model's constructor takes the warehouse service, the generator and the
    // prestige bound above, and generates offers at once.
    container.Bind<WineryModel>().NonLazy();
}

}  // namespace game::winery
