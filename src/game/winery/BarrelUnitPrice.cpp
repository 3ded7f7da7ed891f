/*
 * Prices one unit from the current state of the productions, summed afresh on every call, so a new
 * upgrade or prestige level shows in the next price without any notification.
 */
#include "game/winery/BarrelUnitPrice.h"

#include <stdexcept>

namespace game::winery {

namespace {

// Throws for an id outside these lists, so a new sellable resource needs its weight here first.
int WeightOf(const std::string& resourceId) {
    if (resourceId == "resources/grapes_pack" || resourceId == "resources/barrel" ||
        resourceId == "resources/barrel_aged") {
        return 1;
    }
    if (resourceId == "resources/bottles" || resourceId == "resources/bottles_pack") {
        return 4;
    }
    throw std::invalid_argument("no weight is defined for " + resourceId);
}

}  // namespace

double BarrelUnitPrice::GetCost(const std::string& resourceId) const {
    double revenue = 0;
    for (const auto& [key, model] : _productions.Items()) {
        if (model->GetLevel() > 0) {
            revenue += model->Upgrades.ProductionAttributes.GetBaseRevenue();
        }
    }
    // The fixed part joins after the weighting: with revenue 100 and multiplier 2, a barrel costs
    // 300 and bottles 900, not 1200.
    return (revenue * WeightOf(resourceId) + FixedCostBarrel) * _prestige.GetMultiplier();
}

}  // namespace game::winery
