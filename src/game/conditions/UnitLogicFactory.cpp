#include "game/conditions/UnitLogicFactory.h"

namespace game::conditions {

UnitLogicFactory::UnitLogicFactory(wallet::PlayerResourcesModel& playerResourcesModel,
                                   wallet::ResourceConfigsContainer& resourceConfigsContainer,
                                   warehouses::ContainerWarehouseServices& containerWarehouseServices,
                                   core::storage::IDataStorageService& dataStorageService,
                                   prestige::PrestigeModel& prestigeModel, managers::ManagersContainer& managers)
    : _playerResourcesModel(playerResourcesModel),
      _resourceConfigsContainer(resourceConfigsContainer),
      _containerWarehouseServices(containerWarehouseServices),
      _dataStorageService(dataStorageService),
      _prestigeModel(prestigeModel),
      _managers(managers) {}

std::shared_ptr<CheckingForResource> UnitLogicFactory::CreateCheckerResource(const std::string& resourceId,
                                                                             double value) {
    return CreateCheckerResource(_resourceConfigsContainer.Resource(resourceId), value);
}

std::shared_ptr<CheckingForResource> UnitLogicFactory::CreateCheckerResource(
    const core::resources::IResourceConfig& resource, double value) {
    return std::make_shared<CheckingForResource>(_playerResourcesModel.GetObservable(resource), value);
}

std::shared_ptr<CheckingResourceInFinalWarehouse> UnitLogicFactory::CreateCheckerForFinalWarehouse(
    const std::string& resourceId, double value) {
    return std::make_shared<CheckingResourceInFinalWarehouse>(_containerWarehouseServices,
                                                              _resourceConfigsContainer.Resource(resourceId), value);
}

std::shared_ptr<HasManagerChecker> UnitLogicFactory::CreateHasManagerChecker() {
    return std::make_shared<HasManagerChecker>(_managers);
}

std::shared_ptr<CheckingResourceInWarehouse> UnitLogicFactory::CheckingEmptySpaceInWarehouse(
    const std::string& resourceId, double value, const std::string& keyWarehouse) {
    return std::make_shared<CheckingResourceInWarehouse>(_containerWarehouseServices, keyWarehouse,
                                                         _resourceConfigsContainer.Resource(resourceId), value);
}

std::shared_ptr<CheckingMaxUpgradeLevel> UnitLogicFactory::CreateChekerMaxLevel(int currentLevel, int maxLevel) {
    return std::make_shared<CheckingMaxUpgradeLevel>(currentLevel, maxLevel);
}

std::shared_ptr<tutorial::BuildingTrigger> UnitLogicFactory::CreateBuildingTrigger(int level, const std::string& key) {
    return std::make_shared<tutorial::BuildingTrigger>(key, level, _dataStorageService);
}

std::shared_ptr<CheckingProductionRevenueLevel> UnitLogicFactory::CreateProductionRevenueLevel(
    int level, const production::ProductionConfig& productionConfig) {
    return std::make_shared<CheckingProductionRevenueLevel>(level, _dataStorageService, productionConfig);
}

std::shared_ptr<prestige::PrestigeTrigger> UnitLogicFactory::CreatePrestigeTrigger(int level) {
    return std::make_shared<prestige::PrestigeTrigger>(_prestigeModel, level);
}

std::shared_ptr<tutorial::PrestigeLevelOver> UnitLogicFactory::CreatePrestigeLevelOver(int level) {
    return std::make_shared<tutorial::PrestigeLevelOver>(_prestigeModel, level);
}

}  // namespace game::conditions
