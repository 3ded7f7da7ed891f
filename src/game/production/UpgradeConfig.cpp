/*
 * Finds the block that holds a level by adding up block steps until the sum exceeds the level,
 * first over the configured blocks, then over repeats of the last one. Without blocks the
 * multiplier is 1.
 */
#include "game/production/UpgradeConfig.h"

namespace game::production {

double UpgradeRevenueConfig::GetMultiplicatorValue(int upgradeLevel) const {
    if (_multiplicatorConfigs.empty()) {
        return 1;
    }
    double value = 1;
    long long sum = 0;
    for (const MultiplicatorConfig& config : _multiplicatorConfigs) {
        sum += config.Step();
        value *= config.Multiplicator();
        // A level equal to the sum belongs to the next block: with steps 25 and 25 and multipliers
        // 2 and 3, level 24 gives 2 and level 25 gives 6.
        if (sum > upgradeLevel) {
            return value;
        }
    }
    const MultiplicatorConfig& last = _multiplicatorConfigs.back();
    for (int i = 0; i < MaxRepeats; ++i) {
        sum += last.Step();
        value *= last.Multiplicator();
        if (sum > upgradeLevel) {
            return value;
        }
    }
    return value;
}

double UpgradeRevenueConfig::GetRelativeMultiplicator(int upgradeLevel) const {
    if (_multiplicatorConfigs.empty()) {
        return 1;
    }
    long long sum = 0;
    for (const MultiplicatorConfig& config : _multiplicatorConfigs) {
        sum += config.Step();
        if (sum > upgradeLevel) {
            return config.Multiplicator();
        }
    }
    const MultiplicatorConfig& last = _multiplicatorConfigs.back();
    for (int i = 0; i < MaxRepeats; ++i) {
        sum += last.Step();
        if (sum > upgradeLevel) {
            return last.Multiplicator();
        }
    }
    // With a single block of 25 the repeats reach a sum of 350, so level 349 still gets that
    // block's multiplier and level 350 gets this one.
    return Over1000;
}

std::pair<int, int> UpgradeRevenueConfig::GetMinMax(int level) {
    const int scale = level < 100 ? Scale25 : Scale50;
    // Level 30 gives 26 to 50 and level 100 gives 101 to 150. A level on a boundary starts the
    // next range: 25 also gives 26 to 50.
    const int block = level / scale;
    return {scale * block + 1, scale * block + scale};
}

}  // namespace game::production
