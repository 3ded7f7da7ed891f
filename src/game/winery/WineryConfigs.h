#pragma once

#include <string>
#include <vector>

#include "core/resources/ResourceConfig.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"

namespace game::winery {

/// The party of one offer level: its name, the messages one is drawn from, the length shown, what it needs and the
/// prestige coins it pays.
struct WineryOrderConfig {
    std::string Name;
    std::vector<std::string> OrderTexts;
    int LengthInMins = 30;
    int Barrels = 0;
    int Cheese = 0;
    int Glasses = 0;
    double RewardHard = 0;

    void Describe(engine::Fields& f) {
        f("Name", Name);
        f("OrderTexts", OrderTexts);
        f("LengthInMins", LengthInMins);
        f("Barrels", Barrels);
        f("Cheese", Cheese);
        f("Glasses", Glasses);
        f("RewardHard", RewardHard);
    }
};

/// The parties by offer level, from level 0.
class WineryOrdersConfig : public engine::Asset {
public:
    std::vector<WineryOrderConfig> Configs;

    /// The party of `level`; a level beyond the list gets the last configured party, so that a party level the
    /// configuration does not cover still yields offers. Throws when the list is empty.
    const WineryOrderConfig& ForLevel(int level) const;

    void Describe(engine::Fields& f) override { f("Configs", Configs); }
};

/// The barrel kind the bar stocks at each prestige level, in level order; a kind may serve several levels.
class WineryPrestigeResourceConfig : public engine::Asset {
public:
    struct Pair {
        engine::AssetRef<core::resources::ResourceConfig> _config;
        const core::resources::ResourceConfig* Resource() const { return _config.Get(); }
        void Describe(engine::Fields& f) { f("_config", _config); }
    };

    const std::vector<Pair>& Configs() const { return _configs; }
    /// The kind of `level`, the nearest configured level's when the list is shorter. Throws when it is empty.
    const core::resources::ResourceConfig& operator[](int level) const;

    void Describe(engine::Fields& f) override { f("_configs", _configs); }

private:
    std::vector<Pair> _configs;
};

/// The bar's construction: per building level, the aged barrels it takes and its building time.
class WineryBuildingConfig : public engine::Asset {
public:
    struct Stage {
        int BarrelsRequire = 0;
        int BuildingTimeInMins = 0;
        void Describe(engine::Fields& f) {
            f("BarrelsRequire", BarrelsRequire);
            f("BuildingTimeInMins", BuildingTimeInMins);
        }
    };

    std::vector<Stage> Stages;

    void Describe(engine::Fields& f) override { f("Stages", Stages); }
};

}  // namespace game::winery
