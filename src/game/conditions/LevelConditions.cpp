/*
 * Turns a building's stored record into a level test; the constructor sets no value itself, so
 * availability comes solely from OnData.
 */
#include "game/conditions/LevelConditions.h"

namespace game::conditions {

CheckingProductionRevenueLevel::CheckingProductionRevenueLevel(int targetLevel,
                                                               core::storage::IDataStorageService& dataStorageService,
                                                               const production::ProductionConfig& productionConfig)
    : _targetLevel(targetLevel), _dataStorageService(dataStorageService) {
    _dataStorageService.AddUpdateDataListenerWithUpdateData<production::ProductionData>(
        *this, productionConfig.Key(), &CheckingProductionRevenueLevel::OnData);
}

void CheckingProductionRevenueLevel::OnData(const std::shared_ptr<production::ProductionData>& data) {
    // A missing record counts as level 0: a target of 1 is then unmet, while a target of 0 is met.
    SetIsAvailable((data ? data->UpgradeRevenueLevel : 0) >= _targetLevel);
}

void CheckingProductionRevenueLevel::Dispose() {
    // The storage listeners are removed through the service that holds them, before the base class
    // ends the condition's life.
    _dataStorageService.RemoveAllUpdateDataListenersOnObject(*this);
    ObservingLogic::Dispose();
}

}  // namespace game::conditions
