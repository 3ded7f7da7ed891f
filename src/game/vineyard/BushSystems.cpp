/*
 * Carries bushes from saved records to live entities and through their growth. InitBushesSystem
 * joins each scene view with its record, BushGrowSystem adds frame time to the planted ones, and
 * UpdateBushSystem fills in warehouses that were not found at creation. The two indexes, by view
 * and by state, rebuild lazily once the filter's version differs from the one they were built at.
 * A change of state alone does not trigger that, so it has to go through BushesByState::Set to be
 * seen by later walks.
 */
#include "game/vineyard/BushSystems.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Cast.h"
#include "game/vineyard/FieldsRecords.h"

namespace game::vineyard {

namespace {

/// The first of the field warehouses with this key: the plot a bush belongs to.
warehouses::IWarehouseService* FirstOfKey(const std::vector<warehouses::IWarehouseService*>& fields,
                                          const std::string& key) {
    // With duplicate keys the earliest entry wins; null means no match yet, which UpdateBushSystem
    // retries each frame.
    for (warehouses::IWarehouseService* service : fields) {
        if (service->Key() == key) {
            return service;
        }
    }
    return nullptr;
}

}  // namespace

void SaveBush(core::storage::IDataStorageService& storage, const BushView& view, BushState state, int level,
              float timer) {
    const std::string key = view.RecordKey();
    auto data = storage.GetData<BushViewData>(key);
    // Only the first save makes a record; later ones overwrite the fields of the one storage
    // returned.
    if (!data) {
        data = std::make_shared<BushViewData>();
    }
    data->State = static_cast<int>(state);
    data->Level = level;
    data->Timer = timer;
    storage.SetData(key, data, core::storage::SaveMode::Save);
}

const std::vector<std::uint64_t>* BushesByView::Of(const engine::Ref<BushView>& view) {
    const BushView* target = view.Get();
    if (!target) {
        return nullptr;
    }
    // _builtAt starts empty and so equals no version, which makes the first call build the index.
    if (_builtAt != _filter.Version()) {
        _byView.clear();
        _filter.Each([&](engine::ecs::Entity entity, BushComponent& bush) {
            if (const BushView* of = bush.View.Get()) {
                _byView[of].push_back(entity.id);
            }
        });
        _builtAt = _filter.Version();
    }
    auto found = _byView.find(target);
    // The pointer goes into the map and lasts only until the next rebuild, which is why Each
    // copies the list before visiting.
    return found == _byView.end() ? nullptr : &found->second;
}

BushComponent* BushesByView::First(const engine::Ref<BushView>& view) {
    BushComponent* first = nullptr;
    Each(view, [&](BushComponent& bush) {
        if (!first) {
            first = &bush;
        }
    });
    return first;
}

std::optional<BushesByState::Group> BushesByState::GroupOf(BushState state) {
    switch (state) {
        case BushState::Free:
            return Group::Free;
        case BushState::Taken:
            return std::nullopt;
        case BushState::MaxLevel:
            return Group::Grown;
        // The growth levels below the full one land here, since BushGrowSystem::Run casts the
        // level number straight to a state.
        default:
            return Group::Growing;
    }
}

void BushesByState::Build() {
    if (_builtAt == _filter.Version()) {
        return;
    }
    for (auto& ids : _groups) {
        ids.clear();
    }
    _filed.clear();
    _filter.Each([&](engine::ecs::Entity entity, BushComponent& bush) {
        const std::optional<Group> group = GroupOf(bush.State);
        _filed[&bush] = Filed{entity.id, group};
        if (group) {
            _groups[Slot(*group)].push_back(Entry{entity.id, &bush});
        }
    });
    _builtAt = _filter.Version();
}

void BushesByState::Set(BushComponent& bush, BushState state) {
    bush.State = state;
    // Build runs after the state is written: if it rebuilds, the bush is filed under its new state
    // already and the group comparison below ends the call.
    Build();
    auto found = _filed.find(&bush);
    if (found == _filed.end()) {
        return;
    }
    Filed& filed = found->second;
    const std::optional<Group> group = GroupOf(state);
    if (filed.group == group) {
        return;
    }
    // Both searches are binary and rely on each group being sorted by ascending entity id.
    // Inserting at the lower bound keeps that order, so a bush with id 5 joining 3 and 8 goes
    // between them.
    auto before = [](const Entry& entry, std::uint64_t id) { return entry.id < id; };
    if (filed.group) {
        std::vector<Entry>& from = _groups[Slot(*filed.group)];
        auto at = std::lower_bound(from.begin(), from.end(), filed.id, before);
        if (at != from.end() && at->id == filed.id) {
            from.erase(at);
        }
    }
    if (group) {
        std::vector<Entry>& to = _groups[Slot(*group)];
        to.insert(std::lower_bound(to.begin(), to.end(), filed.id, before), Entry{filed.id, &bush});
    }
    filed.group = group;
}

InitBushesSystem::InitBushesSystem(engine::ecs::World& world, std::vector<BushView*> views,
                                   warehouses::ContainerWarehouseServices& warehouses, FieldGrasslandService& grassland,
                                   core::storage::IDataStorageService& storage)
    : _world(world),
      _views(std::move(views)),
      _bushFilter(world),
      _warehouseServiceContainer(warehouses),
      _grasslandService(grassland),
      _dataStorageService(storage) {}

void InitBushesSystem::Init() {
    for (BushView* view : _views) {
        CreateBush(*view);
    }
    _grasslandService.OpenedField.Subscribe(*this, [this](const std::vector<BushView*>& views) {
        for (BushView* view : views) {
            CreateBush(*view);
        }
    });
}

void InitBushesSystem::CreateBush(BushView& view) {
    auto data = _dataStorageService.GetData<BushViewData>(view.RecordKey());
    // A bush without a record starts from the default field values of BushViewData.
    const BushViewData record = data ? *data : BushViewData{};
    BushComponent& bush = _world.Add<BushComponent>(_world.Create());
    bush.View = &view;
    // A damaged record's negative or endless timer would hold a bush below its first level for ever.
    bush.Timer = std::isfinite(record.Timer) ? std::max(record.Timer, 0.0F) : 0.0F;
    // Saved numbers are forced into range because SetLevel throws for a level without a look: with
    // five looks, a saved 7 shows look 4.
    view.SetLevel(std::clamp(record.Level, 0, static_cast<int>(view.Levels.size()) - 1));
    bush.State = static_cast<BushState>(std::clamp(record.State, -2, 4));
    bush.Warehouse = GetService(view.Key);
}

void InitBushesSystem::CreateBushGrown(BushView& view) { CreateBushGrown(view, GetService(view.Key)); }

void InitBushesSystem::CreateBushGrown(BushView& view, warehouses::IWarehouseService* warehouse) {
    BushComponent& bush = _world.Add<BushComponent>(_world.Create());
    bush.View = &view;
    view.SetLevel(4);
    bush.State = BushState::MaxLevel;
    bush.Warehouse = warehouse;
    SaveBush(_dataStorageService, view, bush.State, view.CurrentLevel(), bush.Timer);
}

void InitBushesSystem::WipeBushes(std::vector<BushView*> views) {
    for (engine::ecs::Entity entity : _bushFilter.Entities()) {
        // Reset needs the component, so it precedes Destroy. It also puts the view back to level
        // 0, where a view missing from the new list then stays.
        _world.Get<BushComponent>(entity).Reset();
        _world.Destroy(entity);
    }
    _views = std::move(views);
    // The field warehouses are gathered once for every bush, not once a bush.
    const std::vector<warehouses::IWarehouseService*> fields = _warehouseServiceContainer.GetFieldWarehouses();
    for (BushView* view : _views) {
        CreateBushGrown(*view, FirstOfKey(fields, view->Key));
    }
}

warehouses::IWarehouseService* InitBushesSystem::GetService(const std::string& key) const {
    return FirstOfKey(_warehouseServiceContainer.GetFieldWarehouses(), key);
}

int BushGrowSystem::LevelAt(float timer, const GrowConfig& config) {
    // MaxLevel levels have MaxLevel - 1 steps between them, as level 1 shows from the start. With
    // GrowTime 30 and MaxLevel 4 a step is 10: timer 0 gives level 1, 10 gives 2, 25 gives 3 and
    // 30 gives 4.
    const float step = config.GrowTime / static_cast<float>(config.MaxLevel - 1);
    // Clamped as a float first: a huge timer or a tiny step must not overflow the cast.
    const float steps = std::clamp(timer / step, 0.0F, static_cast<float>(config.MaxLevel));
    const int level = engine::SaturatingCast<int>(steps) + 1;
    // The clamp above still allows MaxLevel steps, one too many once 1 is added: in the same
    // example timer 50 gives 4 steps and 5, cut here to 4.
    return std::min(level, config.MaxLevel);
}

void BushGrowSystem::Run() {
    const float delta = _deltaTimeProvider.GetDeltaTime();
    _bushes.Each(BushesByState::Group::Growing, [&](BushComponent& bush) {
        bush.Timer += delta;
        const int level = LevelAt(bush.Timer, _growConfig);
        // A growing bush's state is its level as a number, so a difference means a level was
        // crossed; the record is written only then, not every frame.
        if (level != static_cast<int>(bush.State)) {
            if (bush.View) {
                SaveBush(_dataStorageService, *bush.View, static_cast<BushState>(level), level, bush.Timer);
            }
            // Reaching the last level moves the bush out of the Growing group in the middle of
            // this walk, which works because Each goes over its own list.
            _bushes.Set(bush, static_cast<BushState>(level));
        }
        if (bush.View) {
            bush.View->SetLevel(level);
        }
    });
}

void UpdateBushSystem::Run() {
    if (_listedAt != _bushFilter.Version()) {
        _waiting.clear();
        _bushFilter.Each([&](engine::ecs::Entity entity, BushComponent& bush) {
            if (!bush.Warehouse) {
                _waiting.push_back(entity.id);
            }
        });
        _listedAt = _bushFilter.Version();
    }
    if (_waiting.empty()) {
        return;
    }
    // Drops bushes that are gone or now served. One whose view is gone or whose warehouse is still
    // not found stays for the next frame.
    std::erase_if(_waiting, [&](std::uint64_t id) {
        BushComponent* bush = _world.TryGet<BushComponent>(engine::ecs::Entity{id});
        if (bush && !bush->Warehouse && bush->View) {
            bush->Warehouse = _bushes.GetService(bush->View->Key);
        }
        return !bush || bush->Warehouse;
    });
}

}  // namespace game::vineyard
