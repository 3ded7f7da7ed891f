/*
 * Each setter fetches the campaign's record from storage, changes its own fields and saves the
 * whole record under the configured key.
 */
#include "game/marketing/MarketingModel.h"

namespace game::marketing {

std::shared_ptr<MarketingData> MarketingModel::GetData() {
    return _dataStorageService.GetData<MarketingData>(_marketingConfig.Key);
}

void MarketingModel::Save(const std::shared_ptr<MarketingData>& data) {
    _dataStorageService.SetData<MarketingData>(_marketingConfig.Key, data, core::storage::SaveMode::Save);
}

void MarketingModel::SetTime(const core::clock::Time& startTime, float duration) {
    auto data = GetData();
    // A new Time replaces the pointer, so whoever still holds the earlier start keeps its value.
    data->StartTime = std::make_shared<core::clock::Time>(startTime);
    data->Duration = duration;
    Save(data);
}

void MarketingModel::SetPoint(int count) {
    auto data = GetData();
    data->ActivePointsCount = count;
    Save(data);
}

void MarketingModel::SetLootboxTime(const core::clock::Time& startTime) {
    auto data = GetData();
    data->LootboxTime = std::make_shared<core::clock::Time>(startTime);
    Save(data);
}

void MarketingModel::ResetLootboxTime() {
    auto data = GetData();
    // The cooldown and the points are cleared in one save, so neither change is stored without the
    // other.
    data->LootboxTime = std::make_shared<core::clock::Time>();
    data->ActivePointsCount = 0;
    Save(data);
}

}  // namespace game::marketing
