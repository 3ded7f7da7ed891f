#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "game/orders/OrderCustomers.h"
#include "game/production/ProductionConfig.h"
#include "game/warehouses/WarehouseConfig.h"
#include "game/winery/WineryConfigs.h"

namespace game::winery {

/// Puts the wine bar into its context: its configurations, the availability over the production that opens it,
/// the current barrel kind, then the bar's stock view, the offer generator and the model, each built at once and
/// in this order, before the bar's warehouse registers in a later scene.
class WineryInstaller : public engine::Component, public engine::IInstaller {
public:
    static constexpr const char* WarehouseBindId = "WineryWarehouse";

    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::AssetRef<warehouses::WarehouseConfigSO> _warehouseConfigSo;
    engine::AssetRef<WineryOrdersConfig> _wineryOrdersConfig;
    engine::AssetRef<orders::WineCharacterConfigSo> winaryCharacterConfig;
    engine::AssetRef<orders::WineryOrderSkipConfig> _wineryOrderSkipConfig;
    engine::AssetRef<WineryBuildingConfig> _wineryBuildingConfig;
    engine::AssetRef<WineryPrestigeResourceConfig> _prestigeResourceConfig;
    engine::AssetRef<production::ProductionConfig> _productionConfig;
};

}  // namespace game::winery
