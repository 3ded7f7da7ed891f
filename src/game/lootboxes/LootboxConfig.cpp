/*
 * Names the stored fields of the chest configurations for Describe and hands out the third round's
 * resources as plain pointers.
 */
#include "game/lootboxes/LootboxConfig.h"

namespace game::lootboxes {

std::vector<const core::resources::ResourceConfig*> LootboxConfig::ResourcesRound3() const {
    std::vector<const core::resources::ResourceConfig*> resources;
    for (const auto& resource : _resourcesRound3) {
        // No entry is filtered out, so positions match the configured list. LootboxService pays
        // index 0 by the soft-coin formula, and dropping an entry would shift another resource
        // into that place.
        resources.push_back(resource.Get());
    }
    return resources;
}

void LootboxConfig::Describe(engine::Fields& f) {
    f("_name", _name);
    f("_icon", _icon);
    f("_cost", _cost);
    f("_rariryManager", _rariryManager);
    f("_minMaxCardRound1", _minMaxCardRound1);
    f("_minMaxCardRound2", _minMaxCardRound2);
    f("_resourcesRound3", _resourcesRound3);
}

void LootboxContainerConfig::Describe(engine::Fields& f) {
    f("_baseSoftCoinValue", _baseSoftCoinValue);
    f("_minPercent", _minPercent);
    f("_maxPercent", _maxPercent);
    f("_progressValue", _progressValue);
    f("_freeLootbox", _freeLootbox);
    f("_premiumLootbox", _premiumLootbox);
    f("_saleLootbox", _saleLootbox);
    f("_vinothequeLootbox", _vinothequeLootbox);
}

}  // namespace game::lootboxes
