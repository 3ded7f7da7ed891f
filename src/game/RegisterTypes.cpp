#include "game/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/production/ProductionConfig.h"
#include "game/trading/TradingRateConfig.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "game/warehouses/WarehouseConfig.h"

namespace game {

void RegisterTypes(engine::TypeRegistry& types) {
    // Warehouses, the wallet and trading rates.
    types.Register<warehouses::WarehouseConfigSO, engine::Asset>("WarehouseConfigSO");
    types.Register<wallet::PlayerResourcesConfig, engine::Asset>("PlayerResourcesConfig");
    types.Register<trading::TradingRateConfig, engine::Asset>("TradingRateConfig");

    // Production buildings.
    types.Register<production::ProductionConfig, engine::Asset>("ProductionConfig");
}

}  // namespace game
