/*
 * Computes revenue and cycle length from the stored levels, the configured tracks and the outside
 * income factors. The processor asks for the length when a cycle starts and the service asks for
 * the revenue when it ends, so the two may see different levels. Each call works from the current
 * record and keeps no result.
 */
#include "game/production/UpgradesConfigs.h"

namespace game::production {

namespace {

/// The building's record; a missing one reads as all 0.
std::shared_ptr<ProductionData> Record(const core::storage::RecordHold<ProductionData>& record) {
    std::shared_ptr<ProductionData> data = record.Get();
    return data ? data : std::make_shared<ProductionData>();
}

}  // namespace

UpgradesConfigs::Production::Production(core::storage::IDataStorageService& dataStorageService,
                                        const ProductionConfig& productionConfig, const IIncomeManager* managerModel,
                                        const IPrestigeMultiplier& prestigeModel,
                                        parameters::GlobalParameters& globalParameters)
    : _dataStorageService(dataStorageService),
      _productionConfig(productionConfig),
      _record(dataStorageService, productionConfig.Key()),
      _managerModel(managerModel),
      _prestigeModel(prestigeModel),
      _incomeMultiplication(globalParameters.GetParameter<parameters::IncomeMultiplication>()) {
    _dataStorageService.AddUpdateDataListener<ProductionData>(*this, productionConfig.Key(),
                                                              &Production::OnRecordSaved);
}

// The event carries no level; listeners ask for the figures they need.
void UpgradesConfigs::Production::OnRecordSaved(const std::shared_ptr<ProductionData>&) { OnLevelChange.Raise(); }

int UpgradesConfigs::Production::GetLevel() const { return Record(_record)->UpgradeRevenueLevel; }

double UpgradesConfigs::Production::GetOthersMultiplier() const {
    // A manager counts only from level 1; a null one or one at level 0 leaves the income unchanged
    // instead of multiplying it.
    const double manager =
        _managerModel && _managerModel->Level() >= 1 ? static_cast<double>(_managerModel->IncomeMultiplier()) : 1.0;
    const double prestige = _prestigeModel.GetMultiplier();
    const double doubling = _incomeMultiplication.GetValue() ? 2.0 : 1.0;
    // A manager of 3, a prestige of 2 and active doubling give 12; with none of them in effect the
    // result is 1.
    return (manager * prestige) * doubling;
}

double UpgradesConfigs::Production::GetRevenueWithMultiplier() const {
    const int level = GetLevel();  // one read of the record serves both figures
    const double base = Track().Value().GetValue(level);
    const double block = Track().GetMultiplicatorValue(level);
    const double others = GetOthersMultiplier();
    // A base of 10, a block multiplier of 6 and other factors of 4 pay 240 per cycle.
    return base * (block * others);
}

int UpgradesConfigs::Speed::GetLevel() const { return Record(_record)->UpgradeSpeedLevel; }

double UpgradesConfigs::Speed::GetProductionTime() const {
    const double value = Track().Value().GetValue(GetLevel());
    // The multiplier is a speed, so it shortens the time: 8 seconds at multiplier 2 become 4. It
    // has to stay above 0 to give a usable length, and the income per minute divides by this
    // result.
    return value * (1 / _multiplier);
}

}  // namespace game::production
