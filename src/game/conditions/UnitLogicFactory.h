#pragma once

#include <memory>
#include <string>

#include "core/storage/IDataStorageService.h"
#include "engine/container/Inject.h"
#include "game/conditions/CheckingForResource.h"
#include "game/conditions/HasManagerChecker.h"
#include "game/conditions/LevelConditions.h"
#include "game/conditions/WarehouseConditions.h"
#include "game/conditions/WorkerAndTransportConditions.h"
#include "game/managers/ManagersContainer.h"
#include "game/orders/availability/OrderAvailableService.h"
#include "game/parameters/GlobalParameters.h"
#include "game/prestige/PrestigeModel.h"
#include "game/prestige/PrestigeService.h"
#include "game/prestige/PrestigeTrigger.h"
#include "game/production/ProductionConfig.h"
#include "game/transport/TransportSystemModel.h"
#include "game/tutorial/BuildingTrigger.h"
#include "game/tutorial/PrestigeLevelOver.h"
#include "game/vineyard/Toll.h"
#include "game/vineyard/WorkerModels.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "game/wallet/ResourceConfigsContainer.h"
#include "game/warehouses/WarehouseRegistries.h"

namespace game::orders {
class CheckingAvailableOrder;
class CheckingEnabledAutoOrder;
}  // namespace game::orders

namespace game::conditions {

/// Where buttons, shops, lessons and features get their conditions over the game's state: the wallet, stock points,
/// buildings, managers, prestige, field workers and carriers. Each condition comes with its value already computed and
/// belongs to the caller, who disposes it (usually through the sequence that holds it). Unknown resource ids throw
/// `std::out_of_range`; a stock point or building that is never registered or built only leaves its condition false.
class UnitLogicFactory {
public:
    ENGINE_INJECT(UnitLogicFactory(wallet::PlayerResourcesModel& playerResourcesModel,
                                   wallet::ResourceConfigsContainer& resourceConfigsContainer,
                                   warehouses::ContainerWarehouseServices& containerWarehouseServices,
                                   core::storage::IDataStorageService& dataStorageService,
                                   prestige::PrestigeModel& prestigeModel, prestige::PrestigeService& prestigeService,
                                   managers::ManagersContainer& managers,
                                   vineyard::FieldsWorkersModel& fieldsWorkersModel,
                                   transport::TransportSystemModelsContainer& transportSystemModelsContainer,
                                   parameters::GlobalParameters& globalParameters,
                                   orders::availability::OrderAvailableService& orderAvailableService));

    /// The wallet holds at least `value` of the resource.
    std::shared_ptr<CheckingForResource> CreateCheckerResource(const std::string& resourceId, double value);
    std::shared_ptr<CheckingForResource> CreateCheckerResource(const core::resources::IResourceConfig& resource,
                                                               double value);
    /// The wallet holds at least the toll's amount of its resource.
    std::shared_ptr<CheckingForResource> CreateCheckerResource(const vineyard::Toll& toll);
    /// The final warehouse holds at least `value` of the resource; false until there is one.
    std::shared_ptr<CheckingResourceInFinalWarehouse> CreateCheckerForFinalWarehouse(const std::string& resourceId,
                                                                                     double value);
    /// Some manager is hired.
    std::shared_ptr<HasManagerChecker> CreateHasManagerChecker();
    /// The stock point registered under `keyWarehouse` has at least `value` of free space for the resource; false
    /// until it is registered.
    std::shared_ptr<CheckingResourceInWarehouse> CheckingEmptySpaceInWarehouse(const std::string& resourceId,
                                                                               double value,
                                                                               const std::string& keyWarehouse);
    /// A sales manager keeps automatic orders on.
    std::shared_ptr<orders::CheckingEnabledAutoOrder> CreateCheckerAutoOrder();
    /// Orders exist yet.
    std::shared_ptr<orders::CheckingAvailableOrder> CreateOrdersAvailable();
    /// `currentLevel` < `maxLevel`, until the owner sets another level.
    std::shared_ptr<CheckingMaxUpgradeLevel> CreateChekerMaxLevel(int currentLevel, int maxLevel);
    /// The building stored under `key` stands at `level` or above.
    std::shared_ptr<tutorial::BuildingTrigger> CreateBuildingTrigger(int level, const std::string& key);
    /// The building's revenue level is `level` or above.
    std::shared_ptr<CheckingProductionRevenueLevel> CreateProductionRevenueLevel(
        int level, const production::ProductionConfig& productionConfig);
    /// The prestige level is `level` or above.
    std::shared_ptr<prestige::PrestigeTrigger> CreatePrestigeTrigger(int level);
    /// The prestige level is above `level`.
    std::shared_ptr<tutorial::PrestigeLevelOver> CreatePrestigeLevelOver(int level);
    /// At least `level` planters are hired.
    std::shared_ptr<CheckingNumFieldWorker> CreateCheckingLevelPlanter(int level);
    /// The carrier sleeps.
    std::shared_ptr<CheckingSleepingTransportSystem> CreateCheckingSleepingTransportSystem(
        transport::ISleepable& transportAgentService);
    /// Not a sleep condition, whatever its name: the transport system under `key` stands at `targetLevel` or above;
    /// false until it is registered.
    std::shared_ptr<CheckingTransportSystemLevel> CreateCheckingSleepingTransportSystem(const std::string& key,
                                                                                        int targetLevel);

private:
    wallet::PlayerResourcesModel& _playerResourcesModel;
    wallet::ResourceConfigsContainer& _resourceConfigsContainer;
    warehouses::ContainerWarehouseServices& _containerWarehouseServices;
    core::storage::IDataStorageService& _dataStorageService;
    prestige::PrestigeModel& _prestigeModel;
    prestige::PrestigeService& _prestigeService;
    managers::ManagersContainer& _managers;
    vineyard::FieldsWorkersModel& _fieldsWorkersModel;
    transport::TransportSystemModelsContainer& _transportSystemModelsContainer;
    parameters::GlobalParameters& _globalParameters;
    orders::availability::OrderAvailableService& _orderAvailableService;
};

}  // namespace game::conditions
