#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/IKeyHolder.h"
#include "core/ILevelOwner.h"
#include "core/storage/IDataStorageService.h"
#include "engine/container/Inject.h"
#include "game/prestige/PrestigeConfig.h"
#include "game/prestige/PrestigeData.h"
#include "game/production/IncomeFactors.h"

namespace game::prestige {

/// What the rest of the game asks of prestige: the level reached, its multiplier, and the prices of the next level.
/// It keeps no level of its own: every question reads the prestige record, so whoever stores a new level is heard at
/// once.
class PrestigeModel : public core::ILevelOwner,
                      public core::IKeyHolder,
                      public production::IPrestigeMultiplier,
                      public engine::Owner {
public:
    ENGINE_INJECT(PrestigeModel(const PrestigeMainConfig& config, core::storage::IDataStorageService& storage));

    int GetLevel() const override;
    const std::string& Key() const { return _config.Key(); }
    std::string GetKey() const override { return _config.Key(); }

    /// Whether a level above `data`'s exists to be bought.
    bool CanUpgrade(const PrestigeData& data) const { return data.CurrentLevel < _config.MaxLevel() - 1; }
    /// The look of `data`'s level; throws when the level has no configuration.
    int GetViewLevel(const PrestigeData& data) const;
    /// The prices of buying `level`.
    double GetUpgradeMoneyCost(int level) const { return _config.UpgradeMoneyCost(level); }
    double GetUpgradeWineCost(int level) const { return _config.UpgradeWineCost(level); }
    /// The whole-number multiplier of the current level, which replaces the one before; throws when the level has no
    /// configuration.
    double GetMultiplier() const override;
    /// The buildings `level` unlocks; null for a level without configuration.
    const std::vector<PrestigeProductionRewards>* GetProductionRewards(int level) const;
    int GetMaxLvl() const { return _config.MaxLevel(); }

    /// Calls `callback` with the record now and whenever it is stored, while `owner` lives.
    void AddListener(const engine::Owner& owner, std::function<void(const std::shared_ptr<PrestigeData>&)> callback);

private:
    const PrestigeConfig& ConfigOf(int level) const;

    const PrestigeMainConfig& _config;
    core::storage::IDataStorageService& _storage;
};

}  // namespace game::prestige
