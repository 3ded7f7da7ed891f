#pragma once

#include <cstdint>
#include <vector>

#include "core/resources/ResourceConfig.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/scene/SceneTemplate.h"

namespace game::warehouses::final {

/// What a resource is in the final warehouse's grid, and what a grid cell holds: a box stacks in a column, a barrel
/// takes a whole column, `Free` is an empty cell.
enum class ProductionItem : std::int32_t { Box = 0, Barrel = 1, Free = 2 };

/// The grid of item places: `X` along the row, `Y` stack levels, `Z` deep. Its product is the weighted capacity.
class FinalWarehouseMatrixConfig : public engine::Asset {
public:
    int X = 1;
    int Y = 1;
    int Z = 1;

    void Describe(engine::Fields& f) override {
        f("X", X);
        f("Y", Y);
        f("Z", Z);
    }
};

/// Per resource, the weight a unit takes of the weighted capacity and how a unit is shown.
class ResourcesWeightConfig : public engine::Asset {
public:
    struct ResourceWeightPair {
        engine::AssetRef<core::resources::ResourceConfig> _resource;
        float Weight = 1;
        ProductionItem Item = ProductionItem::Box;

        void Describe(engine::Fields& f) {
            f("_resource", _resource);
            f("Weight", Weight);
            f("Item", Item);
        }
    };

    std::vector<ResourceWeightPair> _weightPairs;

    /// The first pair of that very configuration; a resource without one is a configuration error.
    float GetWeightFor(const core::resources::IResourceConfig& resource) const { return PairOf(resource).Weight; }
    ProductionItem GetItemTypeFor(const core::resources::IResourceConfig& resource) const {
        return PairOf(resource).Item;
    }

    void Describe(engine::Fields& f) override { f("_weightPairs", _weightPairs); }

private:
    const ResourceWeightPair& PairOf(const core::resources::IResourceConfig& resource) const;
};

/// The template of one unit of each resource, as the final warehouse shows it.
class WarehousePrefabsConfig : public engine::Asset {
public:
    struct PrefabDictionary {
        engine::AssetRef<engine::SceneTemplate> Prefab;
        engine::AssetRef<core::resources::ResourceConfig> _resource;

        void Describe(engine::Fields& f) {
            f("Prefab", Prefab);
            f("_resource", _resource);
        }
    };

    std::vector<PrefabDictionary> Dictionary;

    /// The first entry's template for that very configuration; a resource without one is a configuration error.
    const engine::SceneTemplate& GetPrefab(const core::resources::IResourceConfig& resource) const;

    void Describe(engine::Fields& f) override { f("Dictionary", Dictionary); }
};

}  // namespace game::warehouses::final
