#include "game/winery/WineryInstaller.h"

#include "engine/scene/SceneObject.h"
#include "game/winery/BarrelUnitPrice.h"
#include "game/winery/WineryAvailableService.h"
#include "game/winery/WineryModel.h"

namespace game::winery {

void WineryInstaller::Describe(engine::Fields& f) {
    f("_warehouseConfigSo", _warehouseConfigSo);
    f("_wineryOrdersConfig", _wineryOrdersConfig);
    f("winaryCharacterConfig", winaryCharacterConfig);
    f("_wineryBuildingConfig", _wineryBuildingConfig);
    f("_prestigeResourceConfig", _prestigeResourceConfig);
    f("_productionConfig", _productionConfig);
}

void WineryInstaller::InstallBindings(engine::Container& container) {
    if (!_warehouseConfigSo || !_wineryOrdersConfig || !winaryCharacterConfig || !_wineryBuildingConfig ||
        !_prestigeResourceConfig || !_productionConfig) {
        throw engine::InjectionError("WineryInstaller on " + Object().Path() + " needs all of its configurations");
    }
    container.Bind<warehouses::WarehouseConfigSO>().WithId(WarehouseBindId).FromInstance(*_warehouseConfigSo);
    container.Bind<IPartyGuests>().FromInstance(*winaryCharacterConfig);
    container.Bind<WineryOrdersConfig>().FromInstance(*_wineryOrdersConfig);
    container.Bind<WineryBuildingConfig>().FromInstance(*_wineryBuildingConfig);
    container.Bind<WineryPrestigeResourceConfig>().FromInstance(*_prestigeResourceConfig);
    container.Bind<ActualPrestige>().NonLazy();

    production::ProductionConfig& opening = *_productionConfig;
    container.Bind<WineryAvailableService>()
        .FromSubContainer([&opening](engine::Container& sub) {
            sub.Bind<production::ProductionConfig>().FromInstance(opening);
            sub.Bind<WineryAvailableService>().NonLazy();
        })
        .NonLazy();

    container.Bind<IUnitPrice, BarrelUnitPrice>().NonLazy();
    container.Bind<WineryWarehouseService>().NonLazy();
    container.Bind<WineryPartyGenerator>().NonLazy();
    container.Bind<WineryModel>().NonLazy();
}

}  // namespace game::winery
