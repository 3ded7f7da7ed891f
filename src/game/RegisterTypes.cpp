#include "game/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/production/ProductionConfig.h"
#include "game/warehouses/WarehouseConfig.h"

namespace game {

void RegisterTypes(engine::TypeRegistry& types) {
    types.Register<warehouses::WarehouseConfigSO, engine::Asset>("WarehouseConfigSO");

    // Production buildings.
    types.Register<production::ProductionConfig, engine::Asset>("ProductionConfig");
}

}  // namespace game
