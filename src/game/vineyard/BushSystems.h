#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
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

/// The bush entities by their view, for the workers that find the live bush of the copy they carry: the index is
/// built over the bushes in creation order and built again whenever a bush entity is made or removed.
class BushesByView {
public:
    explicit BushesByView(engine::ecs::World& world) : _world(world), _filter(world) {}

    /// Calls `visit(bush)` for every bush entity whose view is `view`, in creation order; none for a view that is
    /// gone. A bush removed by an earlier visit is skipped.
    template <class Visit>
    void Each(const engine::Ref<BushView>& view, Visit&& visit) {
        const std::vector<std::uint64_t>* ids = Of(view);
        if (!ids) {
            return;
        }
        const std::vector<std::uint64_t> matches = *ids;  // a visit may make or remove bushes
        _world.BeginWalk();
        struct End {
            engine::ecs::World& world;
            ~End() { world.EndWalk(); }
        } end{_world};
        for (std::uint64_t id : matches) {
            BushComponent* bush = _world.TryGet<BushComponent>(engine::ecs::Entity{id});
            if (bush && bush->View && bush->View == view) {
                visit(*bush);
            }
        }
    }
    /// The first bush entity whose view is `view`, or null.
    BushComponent* First(const engine::Ref<BushView>& view);

private:
    const std::vector<std::uint64_t>* Of(const engine::Ref<BushView>& view);

    engine::ecs::World& _world;
    engine::ecs::Filter<BushComponent> _filter;
    std::unordered_map<const BushView*, std::vector<std::uint64_t>> _byView;
    std::optional<std::uint64_t> _builtAt;
};

/// The bush entities by what may come to them next: empty places a planter may take, planted bushes that grow, and
/// grown bushes a gatherer may take (a taken bush is in none). Like `BushesByView`, the index is built over the bushes
/// in creation order whenever a bush entity is made or removed; in between, every change of a live bush's state goes
/// through `Set`, which moves the bush at once, so the systems that come later in the frame see it where it now is.
class BushesByState {
public:
    enum class Group : int { Free = 0, Growing = 1, Grown = 2 };

    explicit BushesByState(engine::ecs::World& world) : _world(world), _filter(world) {}

    /// The group of a state; none for `Taken`.
    static std::optional<Group> GroupOf(BushState state);

    /// Gives the bush `state` and files it under that state's group. A bush that is not one of the world's (a worker's
    /// copy) only gets the state.
    void Set(BushComponent& bush, BushState state);

    /// Calls `visit(bush)` for every bush entity of `group`, in creation order. A bush that an earlier visit removed or
    /// moved to another group is skipped; one that it moved into the group waits for the next walk.
    template <class Visit>
    void Each(Group group, Visit&& visit) {
        Build();
        // Walks may nest, and a visit may move bushes between groups: each walk takes its own list.
        std::vector<Entry> entries = std::move(_buffer);
        entries = _groups[Slot(group)];
        const std::uint64_t version = _filter.Version();
        _world.BeginWalk();
        struct End {
            BushesByState& index;
            std::vector<Entry>& entries;
            ~End() {
                index._world.EndWalk();
                index._buffer = std::move(entries);
            }
        } end{*this, entries};
        for (const Entry& entry : entries) {
            // The filed bushes are the live ones until a visit makes or removes a bush; from then on each is asked for.
            BushComponent* bush =
                _filter.Version() == version ? entry.bush : _world.TryGet<BushComponent>(engine::ecs::Entity{entry.id});
            if (bush && GroupOf(bush->State) == group) {
                visit(*bush);
            }
        }
    }

private:
    static std::size_t Slot(Group group) { return static_cast<std::size_t>(group); }
    void Build();

    struct Entry {
        std::uint64_t id = 0;
        BushComponent* bush = nullptr;
    };
    struct Filed {
        std::uint64_t id = 0;
        std::optional<Group> group;
    };

    engine::ecs::World& _world;
    engine::ecs::Filter<BushComponent> _filter;
    std::array<std::vector<Entry>, 3> _groups;  // each in creation order
    std::unordered_map<const BushComponent*, Filed> _filed;
    std::vector<Entry> _buffer;
    std::optional<std::uint64_t> _builtAt;
};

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
    void CreateBushGrown(BushView& view, warehouses::IWarehouseService* warehouse);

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
    BushGrowSystem(BushesByState& bushes, const DeltaTimeProvider& time, const GrowConfig& growConfig,
                   core::storage::IDataStorageService& storage)
        : _bushes(bushes), _deltaTimeProvider(time), _growConfig(growConfig), _dataStorageService(storage) {}

    void Run() override;
    /// The level a bush shows after `timer` seconds of growth.
    static int LevelAt(float timer, const GrowConfig& config);

private:
    BushesByState& _bushes;  // the planted bushes, found by state
    const DeltaTimeProvider& _deltaTimeProvider;
    const GrowConfig& _growConfig;
    core::storage::IDataStorageService& _dataStorageService;
};

/// Gives bushes made before their plot's warehouse was registered that warehouse, in the first frame it exists. A bush
/// only ever gets a warehouse when it is made or here, so the bushes still waiting are listed whenever a bush entity is
/// made or removed, and leave the list as they get theirs.
class UpdateBushSystem : public engine::ecs::ISystem {
public:
    UpdateBushSystem(engine::ecs::World& world, InitBushesSystem& bushes)
        : _world(world), _bushFilter(world), _bushes(bushes) {}
    void Run() override;

private:
    engine::ecs::World& _world;
    engine::ecs::Filter<BushComponent> _bushFilter;
    InitBushesSystem& _bushes;
    std::vector<std::uint64_t> _waiting;  // in creation order
    std::optional<std::uint64_t> _listedAt;
};

}  // namespace game::vineyard
