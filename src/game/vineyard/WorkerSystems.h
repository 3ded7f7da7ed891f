#pragma once

#include <vector>

#include "core/startup/ICreator.h"
#include "core/storage/IDataStorageService.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/Systems.h"
#include "engine/runtime/Diagnostics.h"
#include "engine/runtime/Owner.h"
#include "engine/runtime/Random.h"
#include "game/quests/IAchievementsChannel.h"
#include "game/vineyard/BushSystems.h"
#include "game/vineyard/LookCommands.h"
#include "game/vineyard/VineyardComponents.h"
#include "game/vineyard/WorkerModels.h"
#include "game/vineyard/WorkersConfig.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "game/wallet/ResourceConfigsContainer.h"

namespace game::vineyard {

/// Places of the circle workers stop on around a bush.
constexpr float BushRadius = 1.2F;
/// Seconds of the turn towards the bush on arrival.
constexpr float FacingTurn = 0.4F;
/// A random point of the horizontal circle of `radius` around `centre`.
glm::vec3 RandOnCircleXZ(engine::Random& random, glm::vec3 centre, float radius);

/// The bushes a worker may be sent to, with where they stand, gathered once for the idle workers of a frame. Sending
/// a worker only ever closes bushes (its own is taken, its warehouse has less room), so after each one the list is
/// kept to the bushes still open instead of being gathered again.
class OpenBushes {
public:
    /// Keeps the bushes of `group` for which `open` holds, in creation order.
    template <class Open>
    void Gather(BushesByState& bushes, BushesByState::Group group, Open&& open) {
        _spots.clear();
        bushes.Each(group, [&](BushComponent& bush) {
            if (open(bush)) {
                _spots.push_back({&bush, bush.Position()});
            }
        });
    }
    /// Drops the bushes for which `open` no longer holds, keeping the order of the others.
    template <class Open>
    void Keep(Open&& open) {
        std::erase_if(_spots, [&](const Spot& spot) { return !open(*spot.bush); });
    }
    /// The nearest to `at`, the first of equals; none when there is none.
    BushComponent* Nearest(glm::vec3 at) const;

private:
    struct Spot {
        BushComponent* bush;
        glm::vec3 position;
    };
    std::vector<Spot> _spots;
};

/// Spawns the hired workers at start and each new hire as it is saved; the prestige reset replaces them all with one
/// of each kind.
class InitWorkersSystem : public engine::ecs::ISystem, public engine::Owner {
public:
    InitWorkersSystem(engine::ecs::World& world, core::startup::ICreator& creator, const WorkerConfig& workerConfig,
                      WorkersConfig& workersConfig, core::storage::IDataStorageService& storage,
                      FieldsWorkersModel& model);

    void Init() override;
    void CheckWorkers(const std::shared_ptr<WorkersData>& data);
    void WipeWorkers();

private:
    engine::SceneObject& SpawnWorker(const engine::SceneTemplate& prefab);
    void SpawnSinglePlanter();
    void SpawnSingleGatherer();

    engine::ecs::World& _world;
    core::startup::ICreator& _creator;
    const WorkerConfig& _workerConfig;
    WorkersConfig& _workersConfig;
    int _amountGatheners = 0;
    int _amountPlanters = 0;
    core::storage::IDataStorageService& _data;
    FieldsWorkersModel& _model;
};

/// Sends each idle planter to the nearest empty place.
class PlanterSystem : public engine::ecs::ISystem {
public:
    PlanterSystem(engine::ecs::World& world, BushesByState& bushes, engine::Random& random)
        : _filterPlanter(world), _filterBush(bushes), _random(random) {}
    void Run() override;

private:
    engine::ecs::Filter<FieldPlanterComponent> _filterPlanter;
    BushesByState& _filterBush;  // the bushes, found by state
    engine::Random& _random;
    OpenBushes _open;
};

/// Starts the planting of a planter that has reached its place.
class PlantersDistanceSystem : public engine::ecs::ISystem {
public:
    static constexpr float Distance = 1.0F;

    PlantersDistanceSystem(engine::ecs::World& world, CommandTweenerFactory& factory)
        : _world(world), _commandTweenerFactory(factory), _filterPlanter(world) {}
    void Run() override;

private:
    engine::ecs::World& _world;
    CommandTweenerFactory& _commandTweenerFactory;
    engine::ecs::Filter<FieldPlanterComponent> _filterPlanter;
};

/// Ends a planting once the planters' work time has passed: pays, and the bush starts to grow.
class PlantingWorkersSystem : public engine::ecs::ISystem {
public:
    PlantingWorkersSystem(engine::ecs::World& world, BushesByState& bushes, const DeltaTimeProvider& time,
                          WorkersConfig& workersConfig, wallet::PlayerResourcesModel& wallet, FieldsWorkersModel& model,
                          core::storage::IDataStorageService& storage, engine::Diagnostics& diagnostics)
        : _world(world),
          _filter(world),
          _filterBush(world),
          _bushes(bushes),
          _timeProvider(time),
          _workersConfig(workersConfig),
          _planter(model.Planters),
          _playerResourcesModel(wallet),
          _dataStorageService(storage),
          _diagnostics(diagnostics) {}
    void Run() override;

private:
    engine::ecs::World& _world;
    engine::ecs::Filter<FieldPlanterComponent, PlantingComponent> _filter;
    BushesByView _filterBush;  // the bushes, found by view
    BushesByState& _bushes;
    const DeltaTimeProvider& _timeProvider;
    WorkersConfig& _workersConfig;
    PlanterModel& _planter;
    wallet::PlayerResourcesModel& _playerResourcesModel;
    core::storage::IDataStorageService& _dataStorageService;
    engine::Diagnostics& _diagnostics;
};

}  // namespace game::vineyard
