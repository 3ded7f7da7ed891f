#pragma once

#include "engine/container/Inject.h"
#include "game/production/IncomeFactors.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/winery/PartyGuests.h"

namespace game::winery {

/// A unit's worth: (the base revenue of every built production times the unit's weight, plus 50) times the prestige
/// multiplier. Bottles weigh four barrels, in the revenue term only.
class BarrelUnitPrice : public IUnitPrice {
public:
    static constexpr double FixedCostBarrel = 50.0;

    ENGINE_INJECT(BarrelUnitPrice(production::ProductionModelsContainer& productions,
                                  production::IPrestigeMultiplier& prestige))
        : _productions(productions), _prestige(prestige) {}

    double GetCost(const std::string& resourceId) const override;

private:
    production::ProductionModelsContainer& _productions;
    production::IPrestigeMultiplier& _prestige;
};

}  // namespace game::winery
