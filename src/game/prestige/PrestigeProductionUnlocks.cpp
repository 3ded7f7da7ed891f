/*
 * Sets the unlock flag on building records for prestige levels already reached. Construction runs
 * the whole pass, from level 0 up to and including the level the model reports. The per-level
 * method walks the level's reward groups and stores one record for each reward that has a key.
 */
#include "game/prestige/PrestigeProductionUnlocks.h"

#include "game/production/ProductionData.h"

namespace game::prestige {

PrestigeProductionUnlocks::PrestigeProductionUnlocks(PrestigeModel& prestigeModel,
                                                     core::storage::IDataStorageService& dataStorageService)
    : _prestigeModel(prestigeModel), _dataStorageService(dataStorageService) {
    UnlockProductions();
}

void PrestigeProductionUnlocks::UnlockProductions() {
    for (int level = 0; level <= _prestigeModel.GetLevel(); ++level) {
        UnlockProductionByPrestigeLevel(level);
    }
}

void PrestigeProductionUnlocks::UnlockProductionByPrestigeLevel(int prestigeLevel) {
    const std::vector<PrestigeProductionRewards>* groups = _prestigeModel.GetProductionRewards(prestigeLevel);
    // A level without configuration is passed over and the pass goes on.
    if (!groups) {
        return;
    }
    for (const PrestigeProductionRewards& group : *groups) {
        for (const ProductionReward& reward : group.ProductionRewards()) {
            const production::IForPrestigeConfig* config = reward.ForPrestigeConfig();
            const std::string key = config ? config->GetKey() : std::string();
            // A reward with no asset or no key has no record to mark.
            if (key.empty()) {
                continue;
            }
            std::shared_ptr<production::ProductionData> stored =
                _dataStorageService.GetData<production::ProductionData>(key);
            // Changes a copy, not the stored object, which keeps the building's other fields;
            // without a record it starts from defaults.
            auto data = std::make_shared<production::ProductionData>(stored ? *stored : production::ProductionData());
            data->IsUnlocked = true;
            _dataStorageService.SetData<production::ProductionData>(key, data, core::storage::SaveMode::Save);
        }
    }
}

}  // namespace game::prestige
