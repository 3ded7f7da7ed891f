/*
 * Keeps the number of opened plots in storage and announces its changes to the plots and the
 * fields window. The service changes the record through the model first and raises its events
 * afterwards, so a listener that asks for the count gets the new one.
 */
#include "game/vineyard/FieldGrassland.h"

#include "engine/runtime/Cast.h"
#include "game/vineyard/FieldContext.h"
#include "game/vineyard/FieldsRecords.h"

namespace game::vineyard {

FieldGrasslandModel::FieldGrasslandModel(const FieldGrasslandConfig& config,
                                         core::storage::IDataStorageService& storage,
                                         quests::IAchievementsChannel& achievements)
    : _grasslandConfig(config), _dataStorageService(storage), _achievementsChannel(achievements) {
    if (GetOpenedFields() > 0 || !_achievementsChannel.Has(AchievementKey)) {
        return;
    }
    const double counted = _achievementsChannel.GetValue(AchievementKey);
    // Written as a negated test so that a NaN is turned away along with values below 1.
    if (!(counted >= 1)) {
        return;
    }
    auto data = std::make_shared<FieldsData>();
    data->FieldsBought = engine::SaturatingCast<int>(counted);
    _dataStorageService.SetData(Key, data, core::storage::SaveMode::Save);
}

int FieldGrasslandModel::GetOpenedFields() {
    auto data = _dataStorageService.GetData<FieldsData>(Key);
    return data ? data->FieldsBought : 0;
}

void FieldGrasslandModel::OpenField() {
    auto data = _dataStorageService.GetData<FieldsData>(Key);
    if (!data) {
        data = std::make_shared<FieldsData>();
    }
    ++data->FieldsBought;
    // The achievement carries the same total as the record, which is what lets the constructor
    // rebuild a lost count from it.
    _achievementsChannel.SetValue(AchievementKey, data->FieldsBought);
    _dataStorageService.SetData(Key, data, core::storage::SaveMode::Save);
}

void FieldGrasslandModel::Wipe() {
    auto data = _dataStorageService.GetData<FieldsData>(Key);
    if (!data) {
        data = std::make_shared<FieldsData>();
    }
    data->FieldsBought = 0;
    _dataStorageService.SetData(Key, data, core::storage::SaveMode::Save);
    // The count was stored as 0, so opening one plot makes it 1 and brings the achievement value
    // back to 1 as well.
    OpenField();
}

void FieldGrasslandService::OpenNewField() {
    _model.OpenField();
    const int count = _model.GetOpenedFields();
    OpenedWarehouse.Raise(count);
    // The count is one more than the index of the new plot: a count of 3 means plot 2, whose
    // fields are entries 4 and 5.
    const auto index = static_cast<std::size_t>(count - 1);
    for (std::size_t entry : {2 * index, 2 * index + 1}) {
        if (entry < _fields.size() && _fields[entry]) {
            OpenedField.Raise(_fields[entry]->BushesEcs());
        }
    }
}

std::pair<FieldContext*, FieldContext*> FieldGrasslandService::GetFieldsByIndex(int index) const {
    if (_fields.empty()) {
        return {nullptr, nullptr};
    }
    const auto first = static_cast<std::size_t>(index) * 2;
    return {_fields.at(first).Get(), _fields.at(first + 1).Get()};
}

void FieldGrasslandService::Wipe() {
    // Listeners of OnRefresh may read the count, so it has to be back at 1 before they are told.
    _model.Wipe();
    OnRefresh.Raise();
}

}  // namespace game::vineyard
