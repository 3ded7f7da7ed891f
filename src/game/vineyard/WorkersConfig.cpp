#include "game/vineyard/WorkersConfig.h"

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

glm::vec3 WorkersConfig::PositionInBounds() const {
    const engine::Bounds bounds = SpawnArea->WorldBounds();
    const glm::vec3 min = bounds.Min();
    const glm::vec3 max = bounds.Max();
    return {_random->Range(min.x, max.x), 0.0F, _random->Range(min.z, max.z)};
}

}  // namespace game::vineyard
