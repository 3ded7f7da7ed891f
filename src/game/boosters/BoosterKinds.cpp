/*
 * Sets production speeds, rolls the investor's sum and formats reward texts.
 */
#include "game/boosters/BoosterKinds.h"

#include <algorithm>
#include <cmath>

#include "core/formatting/DoubleExtensions.h"

namespace game::boosters {

void SpeedUpBoosterModel::SetSpeed(double multiplier) {
    for (const auto& [key, model] : _productionModels.Items()) {
        model->Upgrades.SpeedAttributes.SetMultiplier(multiplier);
    }
}

void VipInvestorBoosterModel::Update() {
    const double perMinute = _statistics.Of<statistics::IncomePerMinute>().Measure();
    const double minutes = _random.Range(3.1F, 4.2F);
    // With 200 a minute and 3.5 minutes the product is 700, so the reward is 1000; with 500 it is
    // 1750.
    Reward = std::max(perMinute * minutes, MinReward);
}

std::string VipInvestorBoosterModel::RewardString() const { return _format->FormatBigNum(Reward, 1); }

// Halves round up: 90 seconds give "2m".
std::string SaleBoosterModel::RewardString() const { return std::to_string(std::lround(Duration() / 60.0)) + "m"; }

}  // namespace game::boosters
