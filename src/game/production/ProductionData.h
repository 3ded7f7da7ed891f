#pragma once

#include "core/ILevelOwner.h"
#include "core/storage/Data.h"

namespace game::production {

/// A building's levels, stored under its configuration's key. `CurrentLevel` only tells built (1, or the start level)
/// from not built (0); the level the player sees is the revenue track's. A missing record reads as all 0 and locked.
class ProductionData : public core::storage::Data, public core::ILevelOwner {
public:
    ProductionData() = default;
    ProductionData(int level, int upgradeRevenueLevel, int upgradeSpeedLevel, bool isUnlocked)
        : CurrentLevel(level),
          UpgradeRevenueLevel(upgradeRevenueLevel),
          UpgradeSpeedLevel(upgradeSpeedLevel),
          IsUnlocked(isUnlocked) {}

    int CurrentLevel = 0;
    int UpgradeRevenueLevel = 0;
    int UpgradeSpeedLevel = 0;
    /// The building may be bought and tapped.
    bool IsUnlocked = false;

    int GetLevel() const override { return CurrentLevel; }
    int GetUpgradeRevenueLevel() const { return UpgradeRevenueLevel; }
    int GetUpgradeSpeedLevel() const { return UpgradeSpeedLevel; }

    void Describe(engine::Fields& f) override {
        f("CurrentLevel", CurrentLevel);
        f("UpgradeRevenueLevel", UpgradeRevenueLevel);
        f("UpgradeSpeedLevel", UpgradeSpeedLevel);
        f("IsUnlocked", IsUnlocked);
    }
};

}  // namespace game::production
