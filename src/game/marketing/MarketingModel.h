#pragma once

#include <memory>

#include "core/storage/IDataStorageService.h"
#include "engine/container/Inject.h"
#include "game/marketing/MarketingConfig.h"

namespace game::marketing {

/// The campaign's configuration and record; every change is saved at once.
class MarketingModel {
public:
    ENGINE_INJECT(MarketingModel(core::storage::IDataStorageService& dataStorageService,
                                 const MarketingConfig& marketingConfig))
        : _dataStorageService(dataStorageService), _marketingConfig(marketingConfig) {}

    /// The stored record, or a new one when there is none.
    std::shared_ptr<MarketingData> GetData();

    float GetMaxTime() const { return _marketingConfig.MaxTime; }
    float GetStepTime() const { return _marketingConfig.StepTime; }
    int GetLootboxPointsCount() const { return _marketingConfig.LootboxPointsCount; }
    float GetLootboxCooldown() const { return _marketingConfig.LootboxCooldown; }
    std::shared_ptr<core::clock::Time> GetStartTime() { return GetData()->StartTime; }
    float GetDuration() { return GetData()->Duration; }
    int GetCurrentPoint() { return GetData()->ActivePointsCount; }

    void SetTime(const core::clock::Time& startTime, float duration);
    void SetPoint(int count);
    void SetLootboxTime(const core::clock::Time& startTime);
    /// No cooldown pending and no point lit.
    void ResetLootboxTime();

private:
    void Save(const std::shared_ptr<MarketingData>& data);

    core::storage::IDataStorageService& _dataStorageService;
    const MarketingConfig& _marketingConfig;
};

}  // namespace game::marketing
