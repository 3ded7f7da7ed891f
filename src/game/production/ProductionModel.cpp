/*
 * Gives a building's stored record a run-time face. Writes made here go through Save into storage,
 * and the storage listener brings them back to OnUpdateData, which raises the events. A save made
 * elsewhere under the same key takes the same way back, so nothing here raises the update events
 * directly after writing.
 */
#include "game/production/ProductionModel.h"

namespace game::production {

ProductionModel::ProductionModel(std::shared_ptr<warehouses::Warehouse> warehouse,
                                 std::shared_ptr<ProductionProcessor> processor,
                                 const ProductionConfig& productionConfig,
                                 core::storage::IDataStorageService& dataStorageService,
                                 const IIncomeManager* managerModel, const IPrestigeMultiplier& prestigeModel,
                                 parameters::GlobalParameters& globalParameters)
    : _warehouseModel(std::move(warehouse)),
      _processor(std::move(processor)),
      _key(productionConfig.Key()),
      _productionConfig(productionConfig),
      _dataStorageService(dataStorageService),
      _record(dataStorageService, _key),
      _managerModel(managerModel),
      InputResource(productionConfig.InputResource()),
      OutputResource(productionConfig.OutputResource()),
      Upgrades(dataStorageService, productionConfig, managerModel, prestigeModel, globalParameters),
      ProductionLevelTrackable([this] { return Upgrades.ProductionAttributes.GetLevel(); }, _onUpdateTrackables),
      UnlockedTrackable([this] { return IsUnlocked(); }, _onUpdateTrackables) {
    // Added in the body, when the members are built, because OnUpdateData raises the event that
    // both trackables hang on.
    _dataStorageService.AddUpdateDataListenerWithUpdateData<ProductionData>(*this, _key,
                                                                            &ProductionModel::OnUpdateData);
}

std::shared_ptr<ProductionData> ProductionModel::GetData() const {
    std::shared_ptr<ProductionData> data = _record.Get();
    return data ? data : std::make_shared<ProductionData>();
}

void ProductionModel::AddOnLevelChangeListener(const engine::Owner& owner,
                                               std::function<void(const std::shared_ptr<ProductionData>&)> callback) {
    // The listener is in place before the first call, so a save made inside the callback is
    // announced to it as well. The callback must not be empty.
    _dataStorageService.AddUpdateDataListener<ProductionData>(owner, _key, callback);
    callback(GetData());
}

void ProductionModel::RemoveOnLevelChangeListener(const engine::Owner& owner) {
    // Nothing but the owner is passed, so this call does not limit the removal to this building's
    // key.
    _dataStorageService.RemoveAllUpdateDataListenersOnObject(owner);
}

void ProductionModel::StartProcessing() {
    if (_processor) {
        _processor->StartProcessing();
    }
}

void ProductionModel::BuyProduction() { Save(std::make_shared<ProductionData>(1, 1, 1, true)); }

// Replaces the whole record, so values that should stay must be passed again: raising speed from 2
// to 3 on a record of 1, 4, 2, unlocked means passing 1, 4, 3, true.
void ProductionModel::SetLevel(int level, int upgradeRevenueLvl, int upgradeSpeedLvl, bool isUnlocked) {
    Save(std::make_shared<ProductionData>(level, upgradeRevenueLvl, upgradeSpeedLvl, isUnlocked));
}

void ProductionModel::WipeProduction() {
    std::shared_ptr<ProductionData> data = GetData();
    data->CurrentLevel = 0;
    data->UpgradeRevenueLevel = 0;
    data->UpgradeSpeedLevel = 0;
    // The flag covers announcements made while Save runs. It falls before OnWipeProduction is
    // raised, so a save made by one of that event's handlers reaches the trackables again.
    _wiping = true;
    Save(data);
    _wiping = false;
    OnWipeProduction.Raise();
}

void ProductionModel::Save(std::shared_ptr<ProductionData> data) {
    _record.Set(std::move(data), core::storage::SaveMode::Save);
}

void ProductionModel::OnUpdateData(const std::shared_ptr<ProductionData>&) {
    if (!_wiping) {
        _onUpdateTrackables.Raise();
    }
    // Raised during a wipe too, so its listeners learn of the zeroed levels although the
    // trackables stay quiet.
    OnUpdateProductionData.Raise();
}

}  // namespace game::production
