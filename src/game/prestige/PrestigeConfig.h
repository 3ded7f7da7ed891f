#pragma once

#include <string>
#include <vector>

#include "core/progression/ProgressionValue.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/scene/SceneTemplate.h"
#include "game/production/IForPrestigeConfig.h"

namespace game::prestige {

/// An entry of the prestige window that announces a section without unlocking any building.
class NewSectionConfig : public engine::Asset, public production::IForPrestigeConfig {
public:
    std::string GetKey() const override { return {}; }
    std::string GetName() const override { return _name; }
    const std::string& GetSprite() const override { return _icon; }

    void Describe(engine::Fields& f) override {
        f("_name", _name);
        f("_icon", _icon);
    }

private:
    std::string _name;
    std::string _icon;
};

/// A building that reaching a prestige level unlocks.
class ProductionReward {
public:
    const production::IForPrestigeConfig* ForPrestigeConfig() const { return _productionConfig.Get(); }
    void Describe(engine::Fields& f) { f("_productionConfig", _productionConfig); }

private:
    engine::AssetRef<const production::IForPrestigeConfig> _productionConfig;
};

/// A group of unlocked buildings, with the window element each is shown in.
class PrestigeProductionRewards {
public:
    const engine::SceneTemplate* ProductionElementTemplate() const { return _productionElementTemplate.Get(); }
    const std::vector<ProductionReward>& ProductionRewards() const { return _productionRewards; }

    void Describe(engine::Fields& f) {
        f("_productionElementTemplate", _productionElementTemplate);
        f("_productionRewards", _productionRewards);
    }

private:
    engine::AssetRef<const engine::SceneTemplate> _productionElementTemplate;
    std::vector<ProductionReward> _productionRewards;
};

/// The multiplier of production income and order prices at a prestige level, and the window elements that show the
/// level's rewards.
class PrestigeResourceRewards {
public:
    int Multiplier() const { return _multiplier; }
    const engine::SceneTemplate* MultiplierElementTemplate() const { return _multiplierElementTemplate.Get(); }
    const engine::SceneTemplate* LootboxElementTemplate() const { return _lootboxElementTemplate.Get(); }

    void Describe(engine::Fields& f) {
        f("_multiplier", _multiplier);
        f("_multiplierElementTemplate", _multiplierElementTemplate);
        f("_lootboxElementTemplate", _lootboxElementTemplate);
    }

private:
    int _multiplier = 1;
    engine::AssetRef<const engine::SceneTemplate> _multiplierElementTemplate;
    engine::AssetRef<const engine::SceneTemplate> _lootboxElementTemplate;
};

/// One prestige level: how the estate looks at it, its medal and name, and what reaching it gives.
class PrestigeConfig : public engine::Asset {
public:
    int ViewLevel() const { return _viewLevel; }
    const std::string& MedalSprite() const { return _medalSprite; }
    const std::string& Name() const { return _levelName; }
    const std::vector<PrestigeProductionRewards>& GetPrestigeProductionRewards() const {
        return _prestigeProductionRewards;
    }
    const PrestigeResourceRewards& GetPrestigeResourceRewards() const { return _prestigeResourceRewards; }

    void Describe(engine::Fields& f) override;

private:
    int _viewLevel = 0;
    std::string _medalSprite;
    std::string _levelName;
    std::vector<PrestigeProductionRewards> _prestigeProductionRewards;
    PrestigeResourceRewards _prestigeResourceRewards;
};

/// The prestige ladder: the key of the saved level, the prices of each level, and one configuration per level (the
/// index is the level). The number of levels is taken from the list when the file is read, and bounds both prices.
class PrestigeMainConfig : public engine::Asset {
public:
    const std::vector<engine::AssetRef<const PrestigeConfig>>& PrestigeConfigs() const { return _prestigeConfigs; }
    const std::string& Key() const { return _key; }
    int MaxLevel() const { return _maxLevel; }
    double UpgradeMoneyCost(int level) const { return _moneyCost.GetValue(level); }
    double UpgradeWineCost(int level) const { return _wineCost.GetValue(level); }

    void Describe(engine::Fields& f) override;

private:
    void TakeLevelsFromList();

    std::string _key;
    int _maxLevel = 0;
    core::progression::ProgressionValue _moneyCost;
    core::progression::ProgressionValue _wineCost;
    std::vector<engine::AssetRef<const PrestigeConfig>> _prestigeConfigs;
};

}  // namespace game::prestige
