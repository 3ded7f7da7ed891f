/*
 * Splits the markers into one group per level and gives each group's markers their open level.
 * GroupSizes works out the sizes, and Assign then deals out the list in order.
 */
#include "game/world/MarkersOpenLevelAssigner.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace game::world {

std::vector<int> MarkersOpenLevelAssigner::GroupSizes(engine::Random& random, engine::Diagnostics& diagnostics) const {
    if (maxLevel < 1) {
        throw std::invalid_argument("markers need at least one level to open at");
    }
    const int count = static_cast<int>(markers.size());
    std::vector<int> groups(static_cast<std::size_t>(maxLevel), count / maxLevel);
    const int sum = std::accumulate(groups.begin(), groups.end(), 0);
    diagnostics.Log(std::to_string(sum));
    // Hands the remainder out from the front: 11 markers over 4 levels start as 2, 2, 2, 2 and
    // become 3, 3, 3, 2.
    for (int i = 0; i < count - sum; ++i) {
        ++groups[static_cast<std::size_t>(i)];
    }
    for (int j = 1; j < maxLevel - 1; j += 2) {
        const auto [min, max] = std::minmax_element(groups.begin(), groups.end());
        // What one group gains its neighbour loses, so the total holds: from 3, 3, 3, 2, an r of
        // -1 gives 4, 2, 3, 2.
        const int r = random.Range(*min - *max, *max - *min);
        groups[static_cast<std::size_t>(j)] += r;
        groups[static_cast<std::size_t>(j - 1)] -= r;
    }
    return groups;
}

void MarkersOpenLevelAssigner::Assign(engine::Random& random, engine::Diagnostics& diagnostics) {
    const std::vector<int> groups = GroupSizes(random, diagnostics);
    // A trade can leave a group of none short by one and its neighbour long by one: never read past the markers.
    std::size_t next = 0;
    for (std::size_t group = 0; group < groups.size(); ++group) {
        for (int i = 0; i < groups[group] && next < markers.size(); ++i) {
            markers[next++]->SetOpenLevel(static_cast<int>(group) + 1);
        }
    }
}

}  // namespace game::world
