/*
 * Builds conditions by joining the caller's arguments to the models and services the factory
 * holds. Text resource ids are resolved to configs here, so the conditions work with config
 * references and not with ids. The factory keeps no list of what it makes: each call returns a
 * new, independent object, and two calls with equal arguments give two conditions with their own
 * subscriptions.
 */
#include "game/conditions/UnitLogicFactory.h"

#include "game/orders/OrderConditions.h"
#include "game/parameters/Parameters.h"

namespace game::conditions {

// Stores references only and subscribes to nothing. Many of these references are handed on to the
// conditions, so the services must stay valid while those conditions use them, not just while the
// factory exists.
UnitLogicFactory::UnitLogicFactory(wallet::PlayerResourcesModel& playerResourcesModel,
                                   wallet::ResourceConfigsContainer& resourceConfigsContainer,
                                   warehouses::ContainerWarehouseServices& containerWarehouseServices,
                                   core::storage::IDataStorageService& dataStorageService,
                                   prestige::PrestigeModel& prestigeModel, prestige::PrestigeService& prestigeService,
                                   managers::ManagersContainer& managers,
                                   vineyard::FieldsWorkersModel& fieldsWorkersModel,
                                   transport::TransportSystemModelsContainer& transportSystemModelsContainer,
                                   parameters::GlobalParameters& globalParameters,
                                   orders::availability::OrderAvailableService& orderAvailableService)
    : _playerResourcesModel(playerResourcesModel),
      _resourceConfigsContainer(resourceConfigsContainer),
      _containerWarehouseServices(containerWarehouseServices),
      _dataStorageService(dataStorageService),
      _prestigeModel(prestigeModel),
      _prestigeService(prestigeService),
      _managers(managers),
      _fieldsWorkersModel(fieldsWorkersModel),
      _transportSystemModelsContainer(transportSystemModelsContainer),
      _globalParameters(globalParameters),
      _orderAvailableService(orderAvailableService) {}

// Resolves the id and passes on to the config overload, so an unknown id fails here, before a
// condition exists.
std::shared_ptr<CheckingForResource> UnitLogicFactory::CreateCheckerResource(const std::string& resourceId,
                                                                             double value) {
    return CreateCheckerResource(_resourceConfigsContainer.Resource(resourceId), value);
}

// The other two overloads end here, which makes this the one place that picks the wallet as the
// source of the slot.
std::shared_ptr<CheckingForResource> UnitLogicFactory::CreateCheckerResource(
    const core::resources::IResourceConfig& resource, double value) {
    return std::make_shared<CheckingForResource>(_playerResourcesModel.GetObservable(resource), value);
}

// The toll's resource is dereferenced unchecked, so it must be set. Resource and amount are read
// once: a later change to the toll does not move the threshold, for which SetNewValue is there.
std::shared_ptr<CheckingForResource> UnitLogicFactory::CreateCheckerResource(const vineyard::Toll& toll) {
    return CreateCheckerResource(*toll.Resource, toll.Value);
}

// The resource is looked up at once even if no final warehouse exists yet, so a bad id shows up at
// this call and not when the warehouse appears.
std::shared_ptr<CheckingResourceInFinalWarehouse> UnitLogicFactory::CreateCheckerForFinalWarehouse(
    const std::string& resourceId, double value) {
    return std::make_shared<CheckingResourceInFinalWarehouse>(_containerWarehouseServices,
                                                              _resourceConfigsContainer.Resource(resourceId), value);
}

std::shared_ptr<HasManagerChecker> UnitLogicFactory::CreateHasManagerChecker() {
    return std::make_shared<HasManagerChecker>(_managers);
}

// Here `value` is compared with free space, not with stock. The key moves ahead of the resource in
// the condition's constructor, so keep the two argument orders apart when editing.
std::shared_ptr<CheckingResourceInWarehouse> UnitLogicFactory::CheckingEmptySpaceInWarehouse(
    const std::string& resourceId, double value, const std::string& keyWarehouse) {
    return std::make_shared<CheckingResourceInWarehouse>(_containerWarehouseServices, keyWarehouse,
                                                         _resourceConfigsContainer.Resource(resourceId), value);
}

// Nothing held by the factory is involved. The caller needs the returned pointer to report later
// levels through SetCurrentLevel; with a maximum of 10, level 9 is available and level 10 is not.
std::shared_ptr<CheckingMaxUpgradeLevel> UnitLogicFactory::CreateChekerMaxLevel(int currentLevel, int maxLevel) {
    return std::make_shared<CheckingMaxUpgradeLevel>(currentLevel, maxLevel);
}

// The trigger's constructor takes the key before the level, the reverse of this method.
std::shared_ptr<tutorial::BuildingTrigger> UnitLogicFactory::CreateBuildingTrigger(int level, const std::string& key) {
    return std::make_shared<tutorial::BuildingTrigger>(key, level, _dataStorageService);
}

// The config is used to find the record's key when the condition is built; the level itself comes
// from storage.
std::shared_ptr<CheckingProductionRevenueLevel> UnitLogicFactory::CreateProductionRevenueLevel(
    int level, const production::ProductionConfig& productionConfig) {
    return std::make_shared<CheckingProductionRevenueLevel>(level, _dataStorageService, productionConfig);
}

// The condition gets the single parameter it depends on, not the whole parameter set. Its type is
// only forward declared in the factory's header, so creating it needs the orders include above.
std::shared_ptr<orders::CheckingEnabledAutoOrder> UnitLogicFactory::CreateCheckerAutoOrder() {
    return std::make_shared<orders::CheckingEnabledAutoOrder>(
        _globalParameters.GetParameter<parameters::AutoOrdersEnabled>());
}

std::shared_ptr<orders::CheckingAvailableOrder> UnitLogicFactory::CreateOrdersAvailable() {
    return std::make_shared<orders::CheckingAvailableOrder>(_orderAvailableService);
}

// Differs from CreatePrestigeLevelOver in the result type alone, as both pass the same three
// arguments; swapping them shifts the boundary by one level.
std::shared_ptr<prestige::PrestigeTrigger> UnitLogicFactory::CreatePrestigeTrigger(int level) {
    return std::make_shared<prestige::PrestigeTrigger>(_prestigeModel, _prestigeService, level);
}

std::shared_ptr<tutorial::PrestigeLevelOver> UnitLogicFactory::CreatePrestigeLevelOver(int level) {
    return std::make_shared<tutorial::PrestigeLevelOver>(_prestigeModel, _prestigeService, level);
}

// Passes the planters' model only, so other kinds of field worker do not count towards `level`.
std::shared_ptr<CheckingNumFieldWorker> UnitLogicFactory::CreateCheckingLevelPlanter(int level) {
    return std::make_shared<CheckingNumFieldWorker>(_fieldsWorkersModel.Planters, level);
}

// The carrier comes from the caller and is held by reference, so its lifetime is not extended by
// the condition.
std::shared_ptr<CheckingSleepingTransportSystem> UnitLogicFactory::CreateCheckingSleepingTransportSystem(
    transport::ISleepable& transportAgentService) {
    return std::make_shared<CheckingSleepingTransportSystem>(transportAgentService);
}

// Chosen over the overload above purely by its arguments, a key and a level instead of a carrier.
std::shared_ptr<CheckingTransportSystemLevel> UnitLogicFactory::CreateCheckingSleepingTransportSystem(
    const std::string& key, int targetLevel) {
    return std::make_shared<CheckingTransportSystemLevel>(_transportSystemModelsContainer, key, targetLevel);
}

}  // namespace game::conditions
