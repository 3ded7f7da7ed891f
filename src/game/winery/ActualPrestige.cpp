/*
 * Gathers the distinct barrel kinds from the prestige config, comparing them by address and
 * leaving out entries that name no resource.
 */
#include "game/winery/ActualPrestige.h"

#include <algorithm>

namespace game::winery {

std::vector<const core::resources::ResourceConfig*> ActualPrestige::AllResources() const {
    std::vector<const core::resources::ResourceConfig*> kinds;
    for (const auto& pair : _config.Configs()) {
        const core::resources::ResourceConfig* kind = pair.Resource();
        // The linear search keeps the configured order: entries A, B, A give A, B.
        if (kind != nullptr && std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

}  // namespace game::winery
