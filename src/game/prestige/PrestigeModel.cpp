/*
 * Answers prestige questions by looking up the stored level in the configured ladder. Levels index
 * the list from 0, and an entry may be an unset reference. A bad level is met in two ways:
 * ConfigOf throws, which GetViewLevel and GetMultiplier pass on, while GetProductionRewards
 * returns null.
 */
#include "game/prestige/PrestigeModel.h"

#include <stdexcept>

namespace game::prestige {

PrestigeModel::PrestigeModel(const PrestigeMainConfig& config, core::storage::IDataStorageService& storage)
    : _config(config), _storage(storage) {}

int PrestigeModel::GetLevel() const {
    const std::shared_ptr<PrestigeData> data = _storage.GetData<PrestigeData>(_config.Key());
    // A missing record counts as level 0.
    return data ? data->CurrentLevel : 0;
}

const PrestigeConfig& PrestigeModel::ConfigOf(int level) const {
    const auto& configs = _config.PrestigeConfigs();
    // The range is tested before indexing: with 3 configurations, levels 0 to 2 pass and 3 throws.
    if (level < 0 || level >= static_cast<int>(configs.size()) || !configs[static_cast<std::size_t>(level)]) {
        throw std::out_of_range("no prestige configuration for level " + std::to_string(level) + " in \"" +
                                _config.Path() + "\"");
    }
    return *configs[static_cast<std::size_t>(level)];
}

int PrestigeModel::GetViewLevel(const PrestigeData& data) const { return ConfigOf(data.CurrentLevel).ViewLevel(); }

double PrestigeModel::GetMultiplier() const { return ConfigOf(GetLevel()).GetPrestigeResourceRewards().Multiplier(); }

const std::vector<PrestigeProductionRewards>* PrestigeModel::GetProductionRewards(int level) const {
    const auto& configs = _config.PrestigeConfigs();
    if (level < 0 || level >= static_cast<int>(configs.size()) || !configs[static_cast<std::size_t>(level)]) {
        return nullptr;
    }
    // Points into the configuration asset, so it must not be kept longer than that asset.
    return &configs[static_cast<std::size_t>(level)]->GetPrestigeProductionRewards();
}

void PrestigeModel::AddListener(const engine::Owner& owner,
                                std::function<void(const std::shared_ptr<PrestigeData>&)> callback) {
    _storage.AddUpdateDataListener<PrestigeData>(owner, _config.Key(), callback);
    // The first call may pass null when nothing is stored yet, so callbacks have to allow for it.
    callback(_storage.GetData<PrestigeData>(_config.Key()));
}

}  // namespace game::prestige
