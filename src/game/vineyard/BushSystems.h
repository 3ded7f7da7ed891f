#pragma once

#include <string>
#include <vector>

#include "core/storage/IDataStorageService.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/Systems.h"
#include "engine/runtime/Owner.h"
#include "game/vineyard/FieldGrassland.h"
#include "game/vineyard/VineyardComponents.h"
#include "game/warehouses/WarehouseRegistries.h"

namespace game::vineyard {

/// Saves a bush's state, shown level and timer under its record key.
void SaveBush(core::storage::IDataStorageService& storage, const BushView& view, BushState state, int level,
              float timer);

/// Makes the bush entities: one per bush of the open plots at start, those of every plot opened later, and the grown
/// ones of a fresh vineyard. A bush finds its plot's warehouse by key among the field warehouses.
class InitBushesSystem : public engine::ecs::ISystem, public engine::Owner {
public:
    InitBushesSystem(engine::ecs::World& world, std::vector<BushView*> views,
                     warehouses::ContainerWarehouseServices& warehouses, FieldGrasslandService& grassland,
                     core::storage::IDataStorageService& storage);

    void Init() override;
    void CreateBush(BushView& view);
    void CreateBushGrown(BushView& view);
    /// Every bush entity reset and removed; the given views made anew, grown and saved.
    void WipeBushes(std::vector<BushView*> views);
    warehouses::IWarehouseService* GetService(const std::string& key) const;

private:
    engine::ecs::World& _world;
    std::vector<BushView*> _views;
    engine::ecs::Filter<BushComponent> _bushFilter;
    warehouses::ContainerWarehouseServices& _warehouseServiceContainer;
    FieldGrasslandService& _grasslandService;
    core::storage::IDataStorageService& _dataStorageService;
};

/// Grows every planted bush by the frame time: level 1 at once, one more each third of the grow time, grown at the
/// end; each change of level is saved.
class BushGrowSystem : public engine::ecs::ISystem {
public:
    BushGrowSystem(engine::ecs::World& world, const DeltaTimeProvider& time, const GrowConfig& growConfig,
                   core::storage::IDataStorageService& storage)
        : _filter(world), _deltaTimeProvider(time), _growConfig(growConfig), _dataStorageService(storage) {}

    void Run() override;
    /// The level a bush shows after `timer` seconds of growth.
    static int LevelAt(float timer, const GrowConfig& config);

private:
    engine::ecs::Filter<BushComponent> _filter;
    const DeltaTimeProvider& _deltaTimeProvider;
    const GrowConfig& _growConfig;
    core::storage::IDataStorageService& _dataStorageService;
};

/// Gives bushes made before their plot's warehouse was registered that warehouse, in the first frame it exists.
class UpdateBushSystem : public engine::ecs::ISystem {
public:
    UpdateBushSystem(engine::ecs::World& world, InitBushesSystem& bushes) : _bushFilter(world), _bushes(bushes) {}
    void Run() override;

private:
    engine::ecs::Filter<BushComponent> _bushFilter;
    InitBushesSystem& _bushes;
};

}  // namespace game::vineyard
