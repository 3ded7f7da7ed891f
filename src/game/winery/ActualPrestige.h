#pragma once

#include <vector>

#include "engine/container/Inject.h"
#include "game/prestige/PrestigeModel.h"
#include "game/winery/WineryConfigs.h"

namespace game::winery {

/// The barrel kind of the present prestige level, which is the only kind the bar counts, shows and consumes.
class ActualPrestige {
public:
    ENGINE_INJECT(ActualPrestige(const WineryPrestigeResourceConfig& config, prestige::PrestigeModel& prestige))
        : _config(config), _prestige(prestige) {}

    const core::resources::ResourceConfig& Resource() const { return _config[_prestige.GetLevel()]; }
    const core::resources::ResourceConfig& PrevResource() const { return _config[_prestige.GetLevel() - 1]; }
    /// Every configured kind once, in the order of first appearance.
    std::vector<const core::resources::ResourceConfig*> AllResources() const;

private:
    const WineryPrestigeResourceConfig& _config;
    prestige::PrestigeModel& _prestige;
};

}  // namespace game::winery
