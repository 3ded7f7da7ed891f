/*
 * Takes the cost from the wallet first and touches the building's model only when that succeeded,
 * so false means the levels are as before. The cost is read before the write and so belongs to the
 * current level.
 */
#include "game/production/buildings/UpgradeProductionModelService.h"

namespace game::production::buildings {

bool UpgradeProductionModelService::BuyProduction(ProductionModel& productionModel) {
    // The last two arguments label the payment: for a model named "mill" they are "buy" and
    // "production-mill".
    if (!_playerResourcesModel.Substract(SoftId, productionModel.Upgrades.GetBuyCost(), "buy",
                                         "production-" + productionModel.Name())) {
        return false;
    }
    productionModel.BuyProduction();
    return true;
}

bool UpgradeProductionModelService::UpgradeProductionRevenue(ProductionModel& productionModel) {
    if (!_playerResourcesModel.Substract(SoftId, productionModel.Upgrades.ProductionAttributes.GetCost(), "upgrade",
                                         "revenue-" + productionModel.Name())) {
        return false;
    }
    const std::shared_ptr<ProductionData> d = productionModel.GetData();
    // SetLevel takes all the levels together, so the unchanged ones are handed back as read: 2, 3,
    // 1 becomes 2, 4, 1.
    productionModel.SetLevel(d->CurrentLevel, d->UpgradeRevenueLevel + 1, d->UpgradeSpeedLevel, true);
    return true;
}

bool UpgradeProductionModelService::UpgradeProductionSpeed(ProductionModel& productionModel) {
    if (!_playerResourcesModel.Substract(SoftId, productionModel.Upgrades.SpeedAttributes.GetCost(), "upgrade",
                                         "speed-" + productionModel.Name())) {
        return false;
    }
    const std::shared_ptr<ProductionData> d = productionModel.GetData();
    productionModel.SetLevel(d->CurrentLevel, d->UpgradeRevenueLevel, d->UpgradeSpeedLevel + 1, true);
    return true;
}

}  // namespace game::production::buildings
