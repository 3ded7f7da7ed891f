/*
 * Looks up the party and the barrel kind for a level, using the nearest entry when the level lies
 * outside the list. Missing configuration throws, so callers always receive a valid reference.
 */
#include "game/winery/WineryConfigs.h"

#include <algorithm>
#include <stdexcept>

namespace game::winery {

const WineryOrderConfig& WineryOrdersConfig::ForLevel(int level) const {
    if (Configs.empty()) {
        throw std::out_of_range("the wine bar has no party configured");
    }
    // The empty case is ruled out above, so last is at least 0 and the clamp bounds are in order.
    const int last = static_cast<int>(Configs.size()) - 1;
    return Configs[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

const core::resources::ResourceConfig& WineryPrestigeResourceConfig::operator[](int level) const {
    if (_configs.empty()) {
        throw std::out_of_range("the wine bar has no barrel kind configured");
    }
    const int last = static_cast<int>(_configs.size()) - 1;
    const core::resources::ResourceConfig* resource =
        _configs[static_cast<std::size_t>(std::clamp(level, 0, last))].Resource();
    if (resource == nullptr) {
        throw std::out_of_range("the wine bar's barrel kind of prestige level " + std::to_string(level) +
                                " names no resource");
    }
    return *resource;
}

}  // namespace game::winery
