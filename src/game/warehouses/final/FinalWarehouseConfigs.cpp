/*
 * Looks up a resource's weight, item type and unit template by walking the configured lists.
 * Resources are matched by address, so another configuration object with the same key does not
 * count, and a resource without an entry throws.
 */
#include "game/warehouses/final/FinalWarehouseConfigs.h"

#include <stdexcept>

namespace game::warehouses::final {

const ResourcesWeightConfig::ResourceWeightPair& ResourcesWeightConfig::PairOf(
    const core::resources::IResourceConfig& resource) const {
    for (const ResourceWeightPair& pair : _weightPairs) {
        if (pair._resource.Get() == &resource) {
            return pair;
        }
    }
    throw std::out_of_range("no weight is configured for " + resource.GetKey());
}

const engine::SceneTemplate& WarehousePrefabsConfig::GetPrefab(const core::resources::IResourceConfig& resource) const {
    for (const PrefabDictionary& entry : Dictionary) {
        // An entry without a template is passed over, so a later entry for the same resource can
        // still answer.
        if (entry._resource.Get() == &resource && entry.Prefab.Get() != nullptr) {
            return *entry.Prefab.Get();
        }
    }
    throw std::out_of_range("no unit template is configured for " + resource.GetKey());
}

}  // namespace game::warehouses::final
