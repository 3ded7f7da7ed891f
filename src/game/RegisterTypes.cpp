#include "game/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "game/ads/AdsConfig.h"
#include "game/ads/house/HouseAdvertLayout.h"
#include "game/analytics/AnalyticsConfig.h"
#include "game/analytics/AnalyticsInitializer.h"
#include "game/conditions/UnitLogicInstaller.h"
#include "game/managers/ManagerConfig.h"
#include "game/managers/ManagerView.h"
#include "game/prestige/PrestigeConfig.h"
#include "game/prestige/PrestigeModelInstaller.h"
#include "game/production/ProductionConfig.h"
#include "game/trading/TradingRateConfig.h"
#include "game/vineyard/EcsStartup.h"
#include "game/vineyard/FieldPlots.h"
#include "game/vineyard/FieldsInstaller.h"
#include "game/vineyard/NavMeshMover.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "game/warehouses/WarehouseConfig.h"

namespace game {

void RegisterTypes(engine::TypeRegistry& types) {
    // Warehouses, the wallet and trading rates.
    types.Register<warehouses::WarehouseConfigSO, engine::Asset>("WarehouseConfigSO");
    types.Register<wallet::PlayerResourcesConfig, engine::Asset>("PlayerResourcesConfig");
    types.Register<trading::TradingRateConfig, engine::Asset>("TradingRateConfig");

    // Managers.
    types.Register<managers::ProductionManagerConfig, engine::Asset, managers::ManagerConfig>(
        "ProductionManagerConfig");
    types.Register<managers::SalesManagerConfig, engine::Asset, managers::ManagerConfig>("SalesManagerConfig");
    types.Register<managers::TransportManagerConfig, engine::Asset, managers::ManagerConfig>("TransportManagerConfig");
    types.Register<managers::WarehouseManagerConfig, engine::Asset, managers::ManagerConfig>("WarehouseManagerConfig");
    types.Register<managers::ManagerView, engine::Component>("ManagerView");
    types.Register<managers::ManagerIdlePoints, engine::Component>("ManagerIdlePoints");

    // Prestige.
    types.Register<prestige::PrestigeMainConfig, engine::Asset>("PrestigeMainConfig");
    types.Register<prestige::PrestigeConfig, engine::Asset>("PrestigeConfig");
    types.Register<prestige::NewSectionConfig, engine::Asset>("NewSectionConfig");
    types.Register<prestige::PrestigeModelInstaller, engine::Component>("PrestigeModelInstaller");

    // Analytics.
    types.Register<analytics::AnalyticsConfig, engine::Asset>("AnalyticsConfig");
    types.Register<analytics::AnalyticsInitializer, engine::Component>("AnalyticsInitializer");

    // Adverts.
    types.Register<ads::AdsConfig, engine::Asset>("AdsConfig");
    types.Register<ads::house::HouseAdvertLayout, engine::Component>("HouseAdvertLayout");

    // Conditions over the game's state.
    types.Register<conditions::UnitLogicInstaller, engine::Component>("UnitLogicInstaller");

    // Production buildings.
    types.Register<production::ProductionConfig, engine::Asset>("ProductionConfig");

    // The vineyard.
    types.Register<vineyard::FieldGrasslandConfig, engine::Asset>("FieldGrasslandConfig");
    types.Register<vineyard::FieldWorkersProgression, engine::Asset>("FieldWorkersProgression");
    types.Register<vineyard::GrowConfig, engine::Asset>("GrowConfig");
    types.Register<vineyard::WorkerConfig, engine::Asset>("WorkerConfig");
    types.Register<vineyard::BushView, engine::Component>("BushView");
    types.Register<vineyard::BushAnimator, engine::Component>("BushAnimator");
    types.Register<vineyard::FieldContext, engine::Component>("FieldContext");
    types.Register<vineyard::NavMeshMover, engine::Component>("NavMeshMover");
    types.Register<vineyard::WorkersConfig, engine::Component>("WorkersConfig");
    types.Register<vineyard::EcsStartup, engine::Component>("EcsStartup");
    types.Register<vineyard::EcsInstaller, engine::Component>("EcsInstaller");
    types.Register<vineyard::FieldPlotsInstaller, engine::Component>("FieldPlotsInstaller");
    types.Register<vineyard::FieldProductionInstaller, engine::Component>("FieldProductionInstaller");
    types.Register<vineyard::FieldWarehouseInstaller, engine::Component>("FieldWarehouseInstaller");
}

}  // namespace game
