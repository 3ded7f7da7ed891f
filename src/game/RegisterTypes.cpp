/*
 * Fills a type registry with the game's content types, so that content which names a type by a
 * string can be tied to its C++ class. The one function runs straight down a list of entries. Each
 * names a class, then the type or types it is registered as, such as an asset for configuration
 * data or a component for scene objects, and last a string equal to the class's name without its
 * namespace. The function keeps no state of its own: its results go into the registry it is
 * handed.
 */
#include "game/RegisterTypes.h"

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "game/ads/AdsConfig.h"
#include "game/ads/house/HouseAdvertLayout.h"
#include "game/analytics/AnalyticsConfig.h"
#include "game/analytics/AnalyticsInitializer.h"
#include "game/boosters/BarrelsCarView.h"
#include "game/boosters/BoosterConfig.h"
#include "game/boosters/BoostersBootstrap.h"
#include "game/boosters/VipInvestorView.h"
#include "game/conditions/UnitLogicInstaller.h"
#include "game/effects/DestroVfxFromPool.h"
#include "game/effects/ResourceVFXLayout.h"
#include "game/effects/VFXConfig.h"
#include "game/lootboxes/LootboxConfig.h"
#include "game/lootboxes/LootboxInstaller.h"
#include "game/lootboxes/LootboxView.h"
#include "game/managers/ManagerAnimationComponent.h"
#include "game/managers/ManagerConfig.h"
#include "game/managers/ManagerView.h"
#include "game/managers/SalesManagerInstaller.h"
#include "game/managers/SkinChanger.h"
#include "game/marketing/MarketingService.h"
#include "game/offline/OfflineBootstraper.h"
#include "game/offline/OfflineServiceConfig.h"
#include "game/orders/DeliveryInstallers.h"
#include "game/orders/OrderCustomers.h"
#include "game/orders/OrderInstallers.h"
#include "game/orders/TruckView.h"
#include "game/prestige/PrestigeConfig.h"
#include "game/prestige/PrestigeElementLayouts.h"
#include "game/prestige/PrestigeModelInstaller.h"
#include "game/prestige/PrestigeView.h"
#include "game/production/CellarInstallers.h"
#include "game/production/ProcessorView.h"
#include "game/production/ProductionBarViews.h"
#include "game/production/ProductionConfig.h"
#include "game/production/ProductionInstaller.h"
#include "game/production/RaycastableObject.h"
#include "game/production/UnreadMarkers.h"
#include "game/production/WarehouseInstallers.h"
#include "game/production/WarehouseView.h"
#include "game/production/WorkAnimationViews.h"
#include "game/production/buildings/BuildButton.h"
#include "game/production/buildings/BuildingTrigger.h"
#include "game/production/buildings/BuyTrigger.h"
#include "game/production/buildings/ProductSpawnPoint.h"
#include "game/production/buildings/ProductionSpawnInstaller.h"
#include "game/quests/ActiveQuestsPool.h"
#include "game/quests/GameQuestTrackers.h"
#include "game/quests/QuestSystemInstaller.h"
#include "game/store/IAPInstaller.h"
#include "game/store/Products.h"
#include "game/store/StoreConfig.h"
#include "game/trading/TradingRateConfig.h"
#include "game/transport/TransferOrderContainer.h"
#include "game/transport/TransportNode.h"
#include "game/transport/TransportSystemConfig.h"
#include "game/transport/TransportSystemInstaller.h"
#include "game/transport/agents/DestinationTrigger.h"
#include "game/transport/agents/MovementComponent.h"
#include "game/transport/agents/ResourceCharacterSelector.h"
#include "game/transport/agents/SleepServices.h"
#include "game/transport/agents/TransportAgentInstaller.h"
#include "game/transport/agents/TransportAgentModel.h"
#include "game/transport/agents/TransportAnimationComponent.h"
#include "game/transport/agents/TransportTeleportService.h"
#include "game/transport/agents/TransportVfxComponent.h"
#include "game/tutorial/FTUEScenarioInstaller.h"
#include "game/tutorial/config/ConditionConfigs.h"
#include "game/tutorial/config/StepConfigs.h"
#include "game/tutorial/dialog/DialogsConfig.h"
#include "game/tutorial/highlight/FocusUiObject.h"
#include "game/tutorial/highlight/FocusUiObjectDisabled.h"
#include "game/tutorial/highlight/FocusWorldObject.h"
#include "game/tutorial/highlight/HighlightPresenterInstaller.h"
#include "game/tutorial/scenarios/LessonSteps.h"
#include "game/tutorial/sleep/FtueSleepInstallers.h"
#include "game/vineyard/EcsStartup.h"
#include "game/vineyard/FieldPlots.h"
#include "game/vineyard/FieldsInstaller.h"
#include "game/vineyard/NavMeshMover.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "game/warehouses/WarehouseConfig.h"
#include "game/warehouses/final/FinalWarehouseInstaller.h"
#include "game/warehouses/grid/WarehouseGrid.h"
#include "game/winery/WineryConfigs.h"
#include "game/winery/WineryInstaller.h"
#include "game/winery/world/WineryAnimationController.h"
#include "game/winery/world/WineryViewService.h"
#include "game/world/ObjectMarker.h"
#include "game/world/URL.h"

namespace game {

// The compiler does not compare a string with the class beside it. When a class is renamed, its
// string has to stay as it is for as long as content uses the old name, and a new class needs its
// entry here before content can name it. The strings carry no namespace, so classes of the same
// name in two namespaces would need different strings.
void RegisterTypes(engine::TypeRegistry& types) {
    // Warehouses, the wallet and trading rates.
    types.Register<warehouses::WarehouseConfigSO, engine::Asset>("WarehouseConfigSO");
    types.Register<wallet::PlayerResourcesConfig, engine::Asset>("PlayerResourcesConfig");
    types.Register<trading::TradingRateConfig, engine::Asset>("TradingRateConfig");

    // Managers.
    types.Register<managers::ProductionManagerConfig, engine::Asset, managers::ManagerConfig>(
        "ProductionManagerConfig");
    // Manager configurations are entered both as an asset and as a ManagerConfig, so the entry
    // carries the shared base as well as the asset kind. ManagerConfig itself gets no entry here,
    // so content has to name one of the four concrete kinds.
    types.Register<managers::SalesManagerConfig, engine::Asset, managers::ManagerConfig>("SalesManagerConfig");
    types.Register<managers::TransportManagerConfig, engine::Asset, managers::ManagerConfig>("TransportManagerConfig");
    types.Register<managers::WarehouseManagerConfig, engine::Asset, managers::ManagerConfig>("WarehouseManagerConfig");
    // More of the managers namespace is registered near the end of the function, so look there too
    // before adding an entry for a manager component.
    types.Register<managers::ManagerView, engine::Component>("ManagerView");
    types.Register<managers::ManagerIdlePoints, engine::Component>("ManagerIdlePoints");

    // Prestige.
    types.Register<prestige::PrestigeMainConfig, engine::Asset>("PrestigeMainConfig");
    types.Register<prestige::PrestigeConfig, engine::Asset>("PrestigeConfig");
    types.Register<prestige::NewSectionConfig, engine::Asset>("NewSectionConfig");
    // The presets, the views and PrestigeInstaller, which is a different class from this one, come
    // further down with the estate's looks.
    types.Register<prestige::PrestigeModelInstaller, engine::Component>("PrestigeModelInstaller");

    // Analytics.
    types.Register<analytics::AnalyticsConfig, engine::Asset>("AnalyticsConfig");
    types.Register<analytics::AnalyticsInitializer, engine::Component>("AnalyticsInitializer");

    // Adverts.
    types.Register<ads::AdsConfig, engine::Asset>("AdsConfig");
    // The class lives in a nested namespace, yet the string is only the last part of its full
    // name. Moving a class between namespaces therefore leaves its string, and the content that
    // uses it, as they were.
    types.Register<ads::house::HouseAdvertLayout, engine::Component>("HouseAdvertLayout");

    // Conditions over the game's state.
    types.Register<conditions::UnitLogicInstaller, engine::Component>("UnitLogicInstaller");

    // Production buildings.
    types.Register<production::ProductionConfig, engine::Asset>("ProductionConfig");
    types.Register<production::ProductionInstaller, engine::Component>("ProductionInstaller");
    types.Register<production::MachineToolInstaller, engine::Component>("MachineToolInstaller");
    // The shortest of several names that end in WarehouseInstaller; the others belong to the
    // winery, the fields, the final warehouse and the transport to it. A string has no namespace
    // to tell them apart, so the prefix in the class name does that work.
    types.Register<production::WarehouseInstaller, engine::Component>("WarehouseInstaller");
    types.Register<production::WineryWarehouseInstaller, engine::Component>("WineryWarehouseInstaller");
    types.Register<production::ProcessorView, engine::Component>("ProcessorView");
    types.Register<production::WarehouseView, engine::Component>("WarehouseView");
    types.Register<production::PressAnimationView, engine::Component>("PressAnimationView");
    types.Register<production::BottlingAnimationView, engine::Component>("BottlingAnimationView");
    types.Register<production::BarrelView, engine::Component>("BarrelView");
    types.Register<production::ProductionBarView, engine::Component>("ProductionBarView");
    types.Register<production::TimeBarView, engine::Component>("TimeBarView");
    types.Register<production::CellarLockerView, engine::Component>("CellarLockerView");
    // The three cellar installers are separate components, and none lists another as its base.
    // CellarLockerView and CellarLockerViewInstaller differ only in their ending, so take these
    // names whole when writing them into content.
    types.Register<production::CellarInstaller, engine::Component>("CellarInstaller");
    types.Register<production::CellarViewInstaller, engine::Component>("CellarViewInstaller");
    types.Register<production::CellarLockerViewInstaller, engine::Component>("CellarLockerViewInstaller");

    // Building places: where a production stands, how it is bought and tapped.
    types.Register<production::buildings::BuildingPlaceView, engine::Component>("BuildingPlaceView");
    types.Register<production::buildings::BuildingTrigger, engine::Component>("BuildingTrigger");
    types.Register<production::buildings::FieldsUITrigger, engine::Component>("FieldsUITrigger");
    types.Register<production::buildings::BuyTrigger, engine::Component>("BuyTrigger");
    types.Register<production::buildings::BuildButton, engine::Component>("BuildButton");
    // This entry and the two after it belong to production itself, while the rest of the group
    // comes from production::buildings. The groups follow what the types are for and not their
    // namespaces, so an alias for one namespace would not cover this one.
    types.Register<production::RaycastableObject, engine::Component>("RaycastableObject");
    types.Register<production::GrapeObject, engine::Component>("GrapeObject");
    types.Register<production::WorldButtonCollecting, engine::Component>("WorldButtonCollecting");
    types.Register<production::buildings::ProductionSpawnInstaller, engine::Component>("ProductionSpawnInstaller");

    // Effects.
    types.Register<effects::VFXConfig, engine::Asset>("VFXConfig");
    // The name is spelled alike in the class and in the string, and content has to use exactly
    // this spelling. Changing the string alone would cut off content that still names the old one.
    types.Register<effects::DestroVfxFromPool, engine::Component>("DestroVfxFromPool");
    types.Register<effects::ResourceVFXLayout, engine::Component>("ResourceVFXLayout");

    // The final warehouse.
    types.Register<warehouses::final::FinalWarehouseMatrixConfig, engine::Asset>("FinalWarehouseMatrixConfig");
    // C++ gives the word final a special meaning only in certain places, such as after a class
    // name or a virtual function's parameter list, so it can serve as a namespace name here.
    types.Register<warehouses::final::ResourcesWeightConfig, engine::Asset>("ResourcesWeightConfig");
    types.Register<warehouses::final::WarehousePrefabsConfig, engine::Asset>("WarehousePrefabsConfig");
    types.Register<warehouses::final::FinalWarehouseView, engine::Component>("FinalWarehouseView");
    types.Register<warehouses::final::FinalWarehouseTriggers, engine::Component>("FinalWarehouseTriggers");
    types.Register<warehouses::final::FinalWarehouseInstaller, engine::Component>("FinalWarehouseInstaller");
    // The slot and grid components come from warehouses::grid, a sibling of warehouses::final. The
    // string SlotView says nothing of a warehouse, but it is taken for the whole game, so a slot
    // view of another kind needs another name.
    types.Register<warehouses::grid::SlotView, engine::Component>("SlotView");
    types.Register<warehouses::grid::SlotContainerView, engine::Component>("SlotContainerView");
    types.Register<warehouses::grid::WarehouseGrid, engine::Component>("WarehouseGrid");

    // The store's catalogue and its payments.
    types.Register<store::StoreConfig, engine::Asset>("StoreConfig");
    types.Register<store::OffersGroupConfig, engine::Asset>("OffersGroupConfig");
    types.Register<store::OfferConfig, engine::Asset>("OfferConfig");
    types.Register<store::ResourceOfferConfig, engine::Asset>("ResourceOfferConfig");
    // Product configurations are told apart by class: each kind has its own entry, and a new kind
    // of product needs a new line. Unlike the manager configurations they list only the asset
    // base, so the entries themselves do not tie the kinds together.
    types.Register<store::ResourceProductConfig, engine::Asset>("ResourceProductConfig");
    types.Register<store::IncreaseSoftRewardsForOrdersProductConfig, engine::Asset>(
        "IncreaseSoftRewardsForOrdersProductConfig");
    types.Register<store::IncomeMultiplicationProductConfig, engine::Asset>("IncomeMultiplicationProductConfig");
    types.Register<store::NoAdsProductConfig, engine::Asset>("NoAdsProductConfig");
    types.Register<store::TimeMachineProductConfig, engine::Asset>("TimeMachineProductConfig");
    types.Register<store::LootBoxProductConfig, engine::Asset>("LootBoxProductConfig");
    types.Register<store::OfflineTimeLimitProductConfig, engine::Asset>("OfflineTimeLimitProductConfig");
    types.Register<store::SampleProductConfig, engine::Asset>("SampleProductConfig");
    types.Register<store::IAPInstaller, engine::Component>("IAPInstaller");

    // Transport: order queues, routes, systems.
    types.Register<transport::DestinationTrigger, engine::Component>("DestinationTrigger");
    types.Register<transport::TransferOrderContainerInstaller, engine::Component>("TransferOrderContainerInstaller");
    types.Register<transport::TransportNodeSO, engine::Asset>("TransportNodeSO");
    // This is not the TransportConfig registered with the agents below. Both are assets, so
    // swapping the two names in content would select the other class, and nothing at compile time
    // would show it.
    types.Register<transport::TransportSystemConfig, engine::Asset>("TransportSystemConfig");
    types.Register<transport::TransportSystemInstaller, engine::Component>("TransportSystemInstaller");
    types.Register<transport::TransportToFinalWarehouseInstaller, engine::Component>(
        "TransportToFinalWarehouseInstaller");

    // Transport agents: what one vehicle does, shows and how it sleeps.
    types.Register<transport::TransportConfig, engine::Asset>("TransportConfig");
    types.Register<transport::MovementComponent, engine::Component>("MovementComponent");
    types.Register<transport::TransportAnimationComponent, engine::Component>("TransportAnimationComponent");
    types.Register<transport::ResourceCharacterSelector, engine::Component>("ResourceCharacterSelector");
    types.Register<transport::TransportVfxComponent, engine::Component>("TransportVfxComponent");
    types.Register<transport::TransportAgentInstaller, engine::Component>("TransportAgentInstaller");
    types.Register<transport::TransportRaycastable, engine::Component>("TransportRaycastable");
    types.Register<transport::TransportTeleportInstaller, engine::Component>("TransportTeleportInstaller");
    types.Register<transport::SleepUiServiceInstaller, engine::Component>("SleepUiServiceInstaller");

    // The vineyard.
    types.Register<vineyard::FieldGrasslandConfig, engine::Asset>("FieldGrasslandConfig");
    types.Register<vineyard::FieldWorkersProgression, engine::Asset>("FieldWorkersProgression");
    types.Register<vineyard::GrowConfig, engine::Asset>("GrowConfig");
    types.Register<vineyard::WorkerConfig, engine::Asset>("WorkerConfig");
    types.Register<vineyard::BushView, engine::Component>("BushView");
    types.Register<vineyard::BushAnimator, engine::Component>("BushAnimator");
    types.Register<vineyard::FieldContext, engine::Component>("FieldContext");
    types.Register<vineyard::NavMeshMover, engine::Component>("NavMeshMover");
    // Despite its ending this is a component and not an asset, unlike WorkerConfig above, whose
    // string differs by one letter. The base has to be checked against the class here, because the
    // neighbouring names that end in Config are all assets.
    types.Register<vineyard::WorkersConfig, engine::Component>("WorkersConfig");
    types.Register<vineyard::EcsStartup, engine::Component>("EcsStartup");
    types.Register<vineyard::EcsInstaller, engine::Component>("EcsInstaller");
    types.Register<vineyard::FieldPlotsInstaller, engine::Component>("FieldPlotsInstaller");
    types.Register<vineyard::FieldProductionInstaller, engine::Component>("FieldProductionInstaller");
    types.Register<vineyard::FieldWarehouseInstaller, engine::Component>("FieldWarehouseInstaller");

    // The tutorial's focus targets.
    types.Register<tutorial::highlight::FocusUiObject, engine::Component>("FocusUiObject");
    types.Register<tutorial::highlight::FocusWorldObject, engine::Component>("FocusWorldObject");
    types.Register<tutorial::highlight::FocusUiObjectDisabled, engine::Component>("FocusUiObjectDisabled");
    types.Register<tutorial::highlight::HighlightView, engine::Component>("HighlightView");
    types.Register<tutorial::highlight::HighlightPresenterInstaller, engine::Component>("HighlightPresenterInstaller");

    // Places in the world, and the store page.
    types.Register<world::ObjectMarker, engine::Component>("ObjectMarker");
    types.Register<production::buildings::ProductSpawnPoint, engine::Component>("ProductSpawnPoint");
    types.Register<world::StorePageConfig, engine::Asset>("StorePageConfig");

    // The estate's looks by prestige level, and chests.
    types.Register<prestige::PrestigePreset, engine::Component>("PrestigePreset");
    // The three sized presets list PrestigePreset first and engine::Component after it, so the
    // entry carries both the nearer and the farther base. PrestigePreset has its own entry just
    // above, so content can name it directly as well. A further size would follow the same
    // pattern.
    types.Register<prestige::SmallPrestigePreset, prestige::PrestigePreset, engine::Component>("SmallPrestigePreset");
    types.Register<prestige::MiddlePrestigePreset, prestige::PrestigePreset, engine::Component>("MiddlePrestigePreset");
    types.Register<prestige::BigPrestigePreset, prestige::PrestigePreset, engine::Component>("BigPrestigePreset");
    // Both views list BasePrestigeView, which, unlike PrestigePreset, has no entry of its own.
    // Through this function content can name SubPrestigeView or PrestigeView, but not the base
    // they share.
    types.Register<prestige::SubPrestigeView, prestige::BasePrestigeView, engine::Component>("SubPrestigeView");
    types.Register<prestige::PrestigeView, prestige::BasePrestigeView, engine::Component>("PrestigeView");
    types.Register<prestige::PrestigeInstaller, engine::Component>("PrestigeInstaller");
    types.Register<prestige::CoinsElementLayout, engine::Component>("CoinsElementLayout");
    types.Register<prestige::ProductionElementLayout, engine::Component>("ProductionElementLayout");
    types.Register<lootboxes::LootboxConfig, engine::Asset>("LootboxConfig");
    types.Register<lootboxes::LootboxContainerConfig, engine::Asset>("LootboxContainerConfig");
    types.Register<lootboxes::LootboxInstaller, engine::Component>("LootboxInstaller");
    types.Register<lootboxes::LootboxView, engine::Component>("LootboxView");
    types.Register<lootboxes::LootboxCamera, engine::Component>("LootboxCamera");
    types.Register<lootboxes::LootboxSceneInstaller, engine::Component>("LootboxSceneInstaller");
    // The tutorial: its lessons as data, their conditions and steps, the dialogs, the sleep lessons.
    {
        namespace cfg = tutorial::config;
        using Condition = cfg::ScenarioConditionConfig;
        using Step = cfg::ScenarioStepConfig;
        // The block is an asset, while the conditions and steps that follow are entered only under
        // their own bases. The aliases Condition and Step end with the surrounding braces, which
        // keeps such general words out of the rest of the function.
        types.Register<cfg::ScenarioBlockConfig, engine::Asset>("ScenarioBlockConfig");
        // Each condition lists ScenarioConditionConfig through the alias, and a new one is added
        // with the same second argument. That base is not registered itself, so a lesson has to
        // name a concrete condition such as this one.
        types.Register<cfg::ResourceCondition, Condition>("ResourceCondition");
        types.Register<cfg::TransportLevelCondition, Condition>("TransportLevelCondition");
        types.Register<cfg::PlanterCondition, Condition>("PlanterCondition");
        types.Register<cfg::BuildingCondition, Condition>("BuildingCondition");
        types.Register<cfg::ManagerHiredCondition, Condition>("ManagerHiredCondition");
        types.Register<cfg::FinalWarehouseCondition, Condition>("FinalWarehouseCondition");
        types.Register<cfg::PrestigeOverCondition, Condition>("PrestigeOverCondition");
        types.Register<cfg::CounterCondition, Condition>("CounterCondition");
        // From here the second argument changes to Step. Conditions and steps share one registry
        // and one set of strings, so the ending of the name keeps a condition and a step on the
        // same subject apart.
        types.Register<cfg::CameraStep, Step>("CameraStep");
        types.Register<cfg::DialogStep, Step>("DialogStep");
        types.Register<cfg::FingerStep, Step>("FingerStep");
        types.Register<cfg::WaitForFocusStep, Step>("WaitForFocusStep");
        types.Register<cfg::EventStep, Step>("EventStep");
        types.Register<cfg::CloseWindowsStep, Step>("CloseWindowsStep");
        types.Register<cfg::WaitWindowCloseStep, Step>("WaitWindowCloseStep");
        types.Register<cfg::BackupStep, Step>("BackupStep");
        types.Register<cfg::BuyFieldStep, Step>("BuyFieldStep");
        namespace lessons = tutorial::scenarios;
        // These steps come from tutorial::scenarios and not from tutorial::config, but they list
        // the same base, which puts them on a level with the general steps above. The alias for
        // their namespace is declared in the middle of the block and can be used only from there
        // to the closing brace.
        types.Register<lessons::FreeLootboxStep, Step>("FreeLootboxStep");
        types.Register<lessons::AdvertTicketStep, Step>("AdvertTicketStep");
        types.Register<lessons::ManagerCardsStep, Step>("ManagerCardsStep");
        types.Register<lessons::OrdersStageStep, Step>("OrdersStageStep");
        types.Register<lessons::OrderLoaderSleepStep, Step>("OrderLoaderSleepStep");
        types.Register<lessons::OrderCharacterFingerStep, Step>("OrderCharacterFingerStep");
        // A condition among the lesson steps: it stands here because of its namespace, so its
        // second argument is Condition and not the Step of its neighbours.
        types.Register<lessons::WineryAvailableCondition, Condition>("WineryAvailableCondition");
        // The tutorial's last entries return to the engine's own bases, and write out their
        // namespaces because neither alias covers them.
        types.Register<tutorial::dialog::DialogsConfigSO, engine::Asset>("DialogsConfigSO");
        types.Register<tutorial::FTUEScenarioInstaller, engine::Component>("FTUEScenarioInstaller");
        types.Register<tutorial::sleep::FtueSleepTransportInstaller, engine::Component>("FtueSleepTransportInstaller");
        types.Register<tutorial::sleep::FtueSleepOrderAgentInstaller, engine::Component>(
            "FtueSleepOrderAgentInstaller");
    }
    // Quests: their configurations by kind, the library, and the pool's wiring.
    types.Register<quests::AchievementTrackingQuestConfig, engine::Asset>("AchievementTrackingQuestConfig");
    // Each kind of quest configuration has its own class and entry, with the asset base as the
    // only one listed, so these lines name no common quest base. A new kind of quest configuration
    // needs a line of its own.
    types.Register<quests::WarehouseTrackingQuestConfig, engine::Asset>("WarehouseTrackingQuestConfig");
    types.Register<quests::ProductionLevelQuestConfig, engine::Asset>("ProductionLevelQuestConfig");
    types.Register<quests::TransportQuestConfig, engine::Asset>("TransportQuestConfig");
    types.Register<quests::ManagerLevelQuestConfig, engine::Asset>("ManagerLevelQuestConfig");
    types.Register<quests::QuestLibraryConfig, engine::Asset>("QuestLibraryConfig");
    types.Register<quests::QuestSystemInstaller, engine::Component>("QuestSystemInstaller");
    types.Register<quests::ActiveQuestsPoolInitializer, engine::Component>("ActiveQuestsPoolInitializer");

    // The wine bar.
    types.Register<winery::WineryOrdersConfig, engine::Asset>("WineryOrdersConfig");
    types.Register<winery::WineryPrestigeResourceConfig, engine::Asset>("WineryPrestigeResourceConfig");
    types.Register<winery::WineryBuildingConfig, engine::Asset>("WineryBuildingConfig");
    // The asset base comes first here and the nearer base second, the reverse of the prestige
    // presets. CharacterConfigSO gets its own entry later, with the orders, so this type is
    // entered before its base. The string ends in a small o, as its class does, where the base's
    // name ends in a capital O.
    types.Register<orders::WineCharacterConfigSo, engine::Asset, orders::CharacterConfigSO>("WineCharacterConfigSo");
    // Its base, OrderSkipConfig, is also entered further down. Both names exist in the registry in
    // the end, so content chooses between the winery's variant and the general one by the string
    // it gives.
    types.Register<orders::WineryOrderSkipConfig, engine::Asset, orders::OrderSkipConfig>("WineryOrderSkipConfig");
    types.Register<winery::WineryInstaller, engine::Component>("WineryInstaller");
    types.Register<winery::world::WineryView, engine::Component>("WineryView");
    types.Register<winery::world::WineryViewInstaller, engine::Component>("WineryViewInstaller");
    types.Register<winery::world::WineryAnimationController, engine::Component>("WineryAnimationController");

    // Boosters and their scene views.
    types.Register<boosters::BoosterConfig, engine::Asset>("BoosterConfig");
    types.Register<boosters::BoostersInstaller, engine::Component>("BoostersInstaller");
    types.Register<boosters::BoostersBootstrap, engine::Component>("BoostersBootstrap");
    types.Register<boosters::BarrelsCarView, engine::Component>("BarrelsCarView");
    types.Register<boosters::VipInvestorView, engine::Component>("VipInvestorView");
    types.Register<boosters::InvestorWalker, engine::Component>("InvestorWalker");
    // The two car behaviours are neither assets nor components. They are registered as
    // StateMachineBehaviour, so an entry copied from the booster lines above needs its base
    // changed as well as its class and string.
    types.Register<boosters::CarDoorBehaviour, engine::StateMachineBehaviour>("CarDoorBehaviour");
    types.Register<boosters::CarOutBehaviour, engine::StateMachineBehaviour>("CarOutBehaviour");
    // Orders: their installers, customers and skip prices, and the truck with its loaders.
    types.Register<orders::OrdersSystemInstaller, engine::Component>("OrdersSystemInstaller");
    types.Register<orders::OrdersGeneratorInstaller, engine::Component>("OrdersGeneratorInstaller");
    types.Register<orders::OrdersBootstrapInstaller, engine::Component>("OrdersBootstrapInstaller");
    // CharacterConfigSO and OrderSkipConfig serve twice: here as types in their own right, and in
    // the wine bar's group as the bases of its variants. Renaming either class touches both
    // places.
    types.Register<orders::CharacterConfigSO, engine::Asset>("CharacterConfigSO");
    types.Register<orders::OrderSkipConfig, engine::Asset>("OrderSkipConfig");
    types.Register<orders::TruckView, engine::Component>("TruckView");
    types.Register<orders::TruckInstaller, engine::Component>("TruckInstaller");
    types.Register<orders::ExecutorTransportInstaller, engine::Component>("ExecutorTransportInstaller");
    types.Register<orders::ExecutorWineryInstaller, engine::Component>("ExecutorWineryInstaller");
    types.Register<orders::TransportCapacitySetter, engine::Component>("TransportCapacitySetter");

    // Managers: their figures' animation and looks, and the sales managers.
    types.Register<managers::ManagerAnimationComponent, engine::Component>("ManagerAnimationComponent");
    types.Register<managers::SkinChanger, engine::Component>("SkinChanger");
    types.Register<managers::SalesManagerInstaller, engine::Component>("SalesManagerInstaller");

    // Income on return.
    types.Register<offline::OfflineServiceConfig, engine::Asset>("OfflineServiceConfig");
    types.Register<offline::OfflineServiceInstaller, engine::Component>("OfflineServiceInstaller");

    // The advertising campaign.
    types.Register<marketing::MarketingConfig, engine::Asset>("MarketingConfig");
    // The function ends without checking the list or returning a result, so a forgotten entry
    // shows neither as a compile error nor as a failure of this call.
    types.Register<marketing::MarketingInstaller, engine::Component>("MarketingInstaller");
}

}  // namespace game
