/*
 * Hands out random ground points in a box that keep clear of the recent ones. Each pick scores
 * several random points by the distance to their nearest remembered neighbour, keeps the best and
 * stores it in a ring that later picks are scored against. Inject has to run before the first
 * pick, as it sets the random source.
 */
#include "game/vineyard/WorkersConfig.h"

#include <algorithm>
#include <limits>

#include "engine/container/Container.h"
#include "engine/scene/RefField.h"

namespace game::vineyard {

void WorkersConfig::Describe(engine::Fields& f) {
    f("GathererPrefab", GathererPrefab);
    f("PlanterPrefab", PlanterPrefab);
    f("SpawnArea", SpawnArea);
    f("Parent", Parent);
}

void WorkersConfig::Inject(engine::Container& container) { _random = &container.Resolve<engine::Random>(); }

glm::vec3 WorkersConfig::PositionInBounds() {
    glm::vec3 best = RandomPoint();
    float bestDistance = DistanceToRecent(best);
    // With nothing remembered every point would score the float maximum and none could beat the
    // first, so the extra draws are skipped.
    for (std::size_t i = 1; i < Candidates && _recentCount > 0; ++i) {
        const glm::vec3 candidate = RandomPoint();
        const float distance = DistanceToRecent(candidate);
        if (distance > bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    _recent[_nextRecent] = best;
    // The ring wraps: after slot 11 comes (11 + 1) % 12 = 0, so the oldest point is overwritten
    // while the count stays at 12.
    _nextRecent = (_nextRecent + 1) % Remembered;
    _recentCount = std::min(_recentCount + 1, Remembered);
    return best;
}

glm::vec3 WorkersConfig::RandomPoint() const {
    const engine::Bounds bounds = SpawnArea->WorldBounds();
    const glm::vec3 min = bounds.Min();
    const glm::vec3 max = bounds.Max();
    return {_random->Range(min.x, max.x), 0.0F, _random->Range(min.z, max.z)};
}

float WorkersConfig::DistanceToRecent(const glm::vec3& point) const {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < _recentCount; ++i) {
        nearest = std::min(nearest, glm::distance(point, _recent[i]));
    }
    return nearest;
}

}  // namespace game::vineyard
