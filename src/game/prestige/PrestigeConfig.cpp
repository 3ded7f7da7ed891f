/*
 * Names the fields through which prestige assets are read and written, and derives the ladder's
 * level count after reading.
 */
#include "game/prestige/PrestigeConfig.h"

namespace game::prestige {

void PrestigeConfig::Describe(engine::Fields& f) {
    f("_viewLevel", _viewLevel);
    f("_medalSprite", _medalSprite);
    f("_levelName", _levelName);
    f("_prestigeProductionRewards", _prestigeProductionRewards);
    f("_prestigeResourceRewards", _prestigeResourceRewards);
}

void PrestigeMainConfig::Describe(engine::Fields& f) {
    f("_key", _key);
    f("_maxLevel", _maxLevel);
    f("_moneyCost", _moneyCost);
    f("_wineCost", _wineCost);
    f("_prestigeConfigs", _prestigeConfigs);
    // Comes after the list is read, because it counts the entries and overrides any loaded
    // _maxLevel.
    if (f.Reading()) {
        TakeLevelsFromList();
    }
}

void PrestigeMainConfig::TakeLevelsFromList() {
    _maxLevel = static_cast<int>(_prestigeConfigs.size());
    _moneyCost.SetMaxLevel(_maxLevel);
    _wineCost.SetMaxLevel(_maxLevel);
}

}  // namespace game::prestige
