#pragma once

#include <string>
#include <vector>

#include "core/resources/ResourceConfig.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/runtime/Random.h"
#include "game/managers/ManagerTypes.h"

namespace game::lootboxes {

/// An inclusive range of whole numbers.
struct MinMaxValue {
    MinMaxValue() = default;
    MinMaxValue(int min, int max) : Min(min), Max(max) {}

    int Min = 1;
    int Max = 2;

    void Describe(engine::Fields& f) {
        f("Min", Min);
        f("Max", Max);
    }
};

/// One kind of chest: its icon, how many cards its two manager rounds give, and the resources its third round may
/// give. The first of those is paid by the soft-coin formula, every later one by the bell-curve roll. Name, cost and
/// rarity are kept for the editor; the kind alone decides which managers a chest deals.
class LootboxConfig : public engine::Asset {
public:
    const std::string& Name() const { return _name; }
    const std::string& Icon() const { return _icon; }
    double Cost() const { return _cost; }
    managers::Rarity RariryManager() const { return _rariryManager; }
    const MinMaxValue& MinMaxCardRound1() const { return _minMaxCardRound1; }
    const MinMaxValue& MinMaxCardRound2() const { return _minMaxCardRound2; }
    std::vector<const core::resources::ResourceConfig*> ResourcesRound3() const;

    void Describe(engine::Fields& f) override;

private:
    std::string _name;
    std::string _icon;
    double _cost = 0;
    managers::Rarity _rariryManager = managers::Rarity::Common;
    MinMaxValue _minMaxCardRound1{1, 2};
    MinMaxValue _minMaxCardRound2{1, 2};
    std::vector<engine::AssetRef<const core::resources::ResourceConfig>> _resourcesRound3;
};

/// The four chests and the soft-coin formula of their third round:
/// (base + income of one cycle of every building) x a random percentage x the progress factor.
class LootboxContainerConfig : public engine::Asset {
public:
    static constexpr const char* Path = "Configs/Lootboxes/LootboxContainerConfig";

    const LootboxConfig* GetFreeLootbox() const { return _freeLootbox.Get(); }
    const LootboxConfig* GetPremiumLootbox() const { return _premiumLootbox.Get(); }
    const LootboxConfig* GetSaleLootbox() const { return _saleLootbox.Get(); }
    const LootboxConfig* GetVinothequeLootbox() const { return _vinothequeLootbox.Get(); }
    double BaseValue() const { return _baseSoftCoinValue; }
    double ProgressValue() const { return _progressValue; }
    /// A fresh percentage in [min, max], divided by 100 in single precision.
    float GetFloatValue(engine::Random& random) const { return random.Range(_minPercent, _maxPercent) / 100.0F; }

    void Describe(engine::Fields& f) override;

private:
    double _baseSoftCoinValue = 100;
    float _minPercent = 80;
    float _maxPercent = 140;
    double _progressValue = 360;
    engine::AssetRef<const LootboxConfig> _freeLootbox;
    engine::AssetRef<const LootboxConfig> _premiumLootbox;
    engine::AssetRef<const LootboxConfig> _saleLootbox;
    engine::AssetRef<const LootboxConfig> _vinothequeLootbox;
};

}  // namespace game::lootboxes
