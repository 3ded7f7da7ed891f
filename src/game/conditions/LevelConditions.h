#pragma once

#include <memory>

#include "core/storage/IDataStorageService.h"
#include "game/conditions/ObservingLogic.h"
#include "game/production/ProductionConfig.h"
#include "game/production/ProductionData.h"

namespace game::conditions {

/// True while a level is below its maximum: the upgrade row of a track that can still grow. It observes nothing;
/// its owner tells it the new level after each upgrade.
class CheckingMaxUpgradeLevel : public ObservingLogic {
public:
    CheckingMaxUpgradeLevel(int currentLevel, int maxLevel) : _maxLevel(maxLevel) { SetCurrentLevel(currentLevel); }

    void SetCurrentLevel(int currentLevel) { SetIsAvailable(currentLevel < _maxLevel); }

private:
    int _maxLevel;
};

/// True while a building's stored revenue level has reached a target, re-checked on every save of its record.
class CheckingProductionRevenueLevel : public ObservingLogic {
public:
    CheckingProductionRevenueLevel(int targetLevel, core::storage::IDataStorageService& dataStorageService,
                                   const production::ProductionConfig& productionConfig);

    void Dispose() override;

private:
    void OnData(const std::shared_ptr<production::ProductionData>& data);

    int _targetLevel;
    core::storage::IDataStorageService& _dataStorageService;
};

}  // namespace game::conditions
