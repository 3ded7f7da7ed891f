#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Diagnostics.h"
#include "engine/runtime/Random.h"
#include "game/world/ObjectMarker.h"

namespace game::world {

/// Spreads a set of markers over the levels of play, so that places open a few at a time: the markers fall into one
/// group per level, as even as whole numbers allow, then every odd group may trade one marker with the group before
/// it, and each group's markers open at its level (the first group at 1), in the order given.
class MarkersOpenLevelAssigner {
public:
    MarkersOpenLevelAssigner(std::vector<ObjectMarker*> markers, int maxLevel, std::string groupType = {})
        : markers(std::move(markers)), maxLevel(maxLevel), groupType(std::move(groupType)) {}

    /// The number of markers of each group; `maxLevel` must be at least 1.
    std::vector<int> GroupSizes(engine::Random& random, engine::Diagnostics& diagnostics) const;
    void Assign(engine::Random& random, engine::Diagnostics& diagnostics);

    std::vector<ObjectMarker*> markers;
    int maxLevel;
    std::string groupType;
};

}  // namespace game::world
