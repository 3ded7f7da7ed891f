/*
 * Turns a sales manager's level into changes of game-wide parameters: its bonus value and, from a
 * certain level, automatic orders. The factory chooses the class by bonus type and calls InitBonus
 * before handing the model out. One kind also follows the booster registry and writes its duration
 * bonus into the sale booster whenever the parameter or the booster changes.
 */
#include "game/managers/SalesManagerModel.h"

#include <algorithm>
#include <string>

#include "core/startup/ICreator.h"
#include "game/boosters/BoosterKinds.h"

namespace game::managers {

SalesManagerModel::SalesManagerModel(const SalesManagerConfig& config, parameters::GlobalParameters& globalParameters)
    : _config(config),
      _globalParameters(globalParameters),
      _autoOrdersEnabled(globalParameters.GetParameter<parameters::AutoOrdersEnabled>()) {
    OnLevelChange().Subscribe(*this, &SalesManagerModel::OnLevelChanged);
}

void SalesManagerModel::OnLevelChanged() {
    // Without a bonus the lookup is skipped, while the automatic orders below still follow the
    // level.
    if (_bonus) {
        _bonus->SetValue(_config.Bonus().Value.GetValue(Level()));
    }
    // Only switches on: a later drop below this level leaves automatic orders enabled.
    if (Level() >= AutoOrdersLevel) {
        _autoOrdersEnabled.SetValue(true);
    }
}

SalesManagerModelSaleBoosterDurationBonus::SalesManagerModelSaleBoosterDurationBonus(
    const SalesManagerConfig& config, parameters::GlobalParameters& globalParameters,
    boosters::BoostersContainer& boosters)
    : SalesManagerModelOf(config, globalParameters),
      _boosters(boosters),
      _durationBonus(globalParameters.GetParameter<parameters::SaleBoosterDurationBonus>()) {
    _boosters.OnItemAdded.Subscribe(*this, &SalesManagerModelSaleBoosterDurationBonus::OnBoosterAdded);
    // Reacts to the parameter and not to the level, so a change of its value from elsewhere
    // reaches the booster too.
    _durationBonus.Updated().Subscribe(*this, [this] { Apply(); });
}

void SalesManagerModelSaleBoosterDurationBonus::OnBoosterAdded(boosters::BoosterContainer& booster) {
    // Other booster kinds are ignored; a sale booster added later replaces the one remembered.
    if (dynamic_cast<boosters::SaleBoosterModel*>(&booster.Model()) != nullptr) {
        _saleBooster = &booster;
        Apply();
    }
}

void SalesManagerModelSaleBoosterDurationBonus::Apply() {
    const auto& registered = _boosters.Items();
    // The remembered pointer is only compared with the registered ones before use, so a booster no
    // longer in the registry is not dereferenced.
    if (!_saleBooster || std::find(registered.begin(), registered.end(), _saleBooster) == registered.end()) {
        return;
    }
    // Starts from the configured duration each time, so repeated calls do not add up: with 60
    // configured, a bonus of 30 gives 90, and a later bonus of 45 gives 105, not 135.
    _saleBooster->Model().SetDuration(_durationBonus.GetValue() + _saleBooster->Config().Metadata().Duration);
}

std::unique_ptr<SalesManagerModel> SaleManagerModelFactory::Create(const SalesManagerConfig& config) {
    std::unique_ptr<SalesManagerModel> model;
    switch (config.BonusType()) {
        case SalesManagerBonusType::WineCoinsBonus:
            model = _creator.Instantiate<SalesManagerModelIncomeMultiplierWineCoins>(config);
            break;
        case SalesManagerBonusType::OrderWaitingTimeBonus:
            model = _creator.Instantiate<SalesManagerModelWaitingOrderTimeSubtrahend>(config);
            break;
        case SalesManagerBonusType::OrderCapacityBonus:
            model = _creator.Instantiate<SalesManagerModelOrderCapacityMultiplier>(config);
            break;
        case SalesManagerBonusType::SoftIncomeBonus:
            model = _creator.Instantiate<SalesManagerModelOrderIncomeMultiplierSoft>(config);
            break;
        case SalesManagerBonusType::SalesBoosterBonus:
            model = _creator.Instantiate<SalesManagerModelSaleBoosterDurationBonus>(config);
            break;
    }
    // Still null when the configured value matches no case.
    if (!model) {
        throw engine::InjectionError("no sales manager for the bonus type " +
                                     std::to_string(static_cast<int>(config.BonusType())) + " of \"" + config.Path() +
                                     "\"");
    }
    // Done before the model is returned, and so before ManagerModelFactory attaches the caretaker
    // that restores the saved level.
    model->InitBonus();
    return model;
}

}  // namespace game::managers
