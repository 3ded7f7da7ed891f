#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "core/resources/ResourceConfig.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/warehouses/final/FinalWarehouseConfigs.h"

namespace game::warehouses::final {

/// One place of the grid: where it stands from the grid's origin, and what occupies it. A freed cell keeps its
/// stale resource and object; only `Item` tells the state.
struct ItemPosition {
    engine::Ref<engine::SceneObject> startPosition;
    glm::vec3 offset{0};
    ProductionItem Item = ProductionItem::Free;
    const core::resources::IResourceConfig* ResourceConfig = nullptr;
    engine::Ref<engine::SceneObject> SceneObject;

    /// The origin's world position plus the offset, without rotation or scale.
    glm::vec3 Position() const;
};

/// The cells of a grid of `X` x `Y` x `Z`, indexed [x, y, z].
class ItemMatrix {
public:
    ItemMatrix(int x, int y, int z);

    int X;
    int Y;
    int Z;

    ItemPosition& At(int x, int y, int z) { return _items.at(Index(x, y, z)); }
    const ItemPosition& At(int x, int y, int z) const { return _items.at(Index(x, y, z)); }

private:
    std::size_t Index(int x, int y, int z) const;

    std::vector<ItemPosition> _items;
};

/// Where each unit of the final warehouse stands: boxes stack in columns (boxes of any resource together), a
/// barrel takes a whole empty column; the newest places are emptied first.
class WarehouseMatrixModel {
public:
    static constexpr float BoxTopOffset = 0.7F;
    static constexpr float MatrixOffset = 2.2F;

    WarehouseMatrixModel(engine::SceneObject* starPoint, const ResourcesWeightConfig& resourcesWeightConfig,
                         const FinalWarehouseMatrixConfig& config);

    /// Lays out every cell of the current size, all free.
    void Init();
    /// Records the unit in the first place its kind allows and moves its object there; false when there is none.
    bool PlaceItem(const core::resources::IResourceConfig& resourceConfig, engine::SceneObject* object);
    /// Frees the newest place holding the resource and returns it; null when none does.
    ItemPosition* TakeItem(const core::resources::IResourceConfig& resourceConfig);
    void UpgradeUsingDeltas(int dx, int dy, int dz);
    /// Resizes to absolute sizes: cells that stay keep their indices and contents, new ones are free. The
    /// units whose cells are cut off are returned with their objects, one per unit.
    using Unit = std::pair<const core::resources::IResourceConfig*, engine::SceneObject*>;
    std::vector<Unit> Upgrade(int x, int y, int z);
    /// Every cell free again, at the same size.
    void Wipe();

    const ItemMatrix& Matrix() const { return _itemMatrix; }
    engine::SceneObject* StartPosition() const { return _starPoint.Get(); }

private:
    ItemPosition FreeCell(int i, int j, int k) const;
    bool PlaceBox(const core::resources::IResourceConfig& resourceConfig, engine::SceneObject* object);
    bool PlaceBarrel(const core::resources::IResourceConfig& resourceConfig, engine::SceneObject* object);
    static void Move(engine::SceneObject* object, glm::vec3 position);

    engine::Ref<engine::SceneObject> _starPoint;
    const ResourcesWeightConfig& _resourcesWeightConfig;
    const FinalWarehouseMatrixConfig& _config;
    ItemMatrix _itemMatrix;
};

}  // namespace game::warehouses::final
