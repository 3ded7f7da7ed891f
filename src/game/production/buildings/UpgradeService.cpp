/*
 * Compares prices with the wallet's balances, takes them, and then raises the model's level. The
 * form for one price passes through the form for several, so both follow the same path of check,
 * payment and level.
 */
#include "game/production/buildings/UpgradeService.h"

#include <algorithm>

namespace game::production::buildings {

bool UpgradeService::CanUpgrade(const managers::IUpgradeModel& upgradeModel) const {
    // A balance equal to the price is enough: 50 held against a price of 50 passes.
    return _playerResourcesModel.GetSlotData(upgradeModel.ResourceConfig()).Value() >= upgradeModel.Amount();
}

bool UpgradeService::CanUpgrade(std::span<const managers::IUpgradeModel* const> upgradeModels) const {
    return std::all_of(upgradeModels.begin(), upgradeModels.end(),
                       [this](const managers::IUpgradeModel* model) { return CanUpgrade(*model); });
}

bool UpgradeService::Upgrade(managers::IUpgradableModel& upgradableModel, const managers::IUpgradeModel& upgradeModel,
                             const std::string& placeId) {
    // The span only borrows this local array, which lives until the inner call returns.
    const managers::IUpgradeModel* prices[] = {&upgradeModel};
    return Upgrade(upgradableModel, prices, placeId);
}

bool UpgradeService::Upgrade(managers::IUpgradableModel& upgradableModel,
                             std::span<const managers::IUpgradeModel* const> upgradeModels,
                             const std::string& placeId) {
    // An empty list passes this check and skips the loop, so the level then rises without payment.
    if (!CanUpgrade(upgradeModels)) {
        return false;
    }
    // Two prices in one resource may each fit alone and not together: the level rises only when all were taken.
    bool paid = true;
    for (const managers::IUpgradeModel* model : upgradeModels) {
        paid = _playerResourcesModel.Substract(model->ResourceConfig(), model->Amount(), "upgrade", placeId) && paid;
    }
    if (paid) {
        // One step however many prices there were: level 4 with three prices becomes 5.
        upgradableModel.SetLevel(upgradableModel.Level() + 1);
    }
    return paid;
}

}  // namespace game::production::buildings
