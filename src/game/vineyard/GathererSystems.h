#pragma once

#include "core/storage/IDataStorageService.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/Systems.h"
#include "engine/runtime/Random.h"
#include "game/quests/IAchievementsChannel.h"
#include "game/vineyard/BushSystems.h"
#include "game/vineyard/LookCommands.h"
#include "game/vineyard/VineyardComponents.h"
#include "game/vineyard/WorkerModels.h"
#include "game/vineyard/WorkerSystems.h"
#include "game/vineyard/WorkersConfig.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "game/wallet/ResourceConfigsContainer.h"

namespace game::vineyard {

/// The resource gatherers carry, one a bush.
constexpr const char* GrapesPack = "resources/grapes_pack";

/// Sends each idle gatherer to the nearest grown bush whose warehouse has room, and books that room at once.
class GatherSystem : public engine::ecs::ISystem {
public:
    static constexpr double Capacity = 1.0;

    GatherSystem(engine::ecs::World& world, BushesByState& bushes, wallet::ResourceConfigsContainer& resources,
                 engine::Random& random)
        : _filterBush(bushes), _filterGatherer(world), _resourceConfigs(resources), _random(random) {}
    void Run() override;

private:
    BushesByState& _filterBush;  // the bushes, found by state
    engine::ecs::Filter<FieldGathererComponent> _filterGatherer;
    wallet::ResourceConfigsContainer& _resourceConfigs;
    engine::Random& _random;
    OpenBushes _open;
};

/// Starts the gathering of a gatherer that has reached its bush.
class GathererMoveToBushSystem : public engine::ecs::ISystem {
public:
    static constexpr float Distance = 1.0F;

    GathererMoveToBushSystem(engine::ecs::World& world, CommandTweenerFactory& factory)
        : _world(world), _commandTweenerFactory(factory), _filterGatherer(world) {}
    void Run() override;

private:
    engine::ecs::World& _world;
    CommandTweenerFactory& _commandTweenerFactory;
    engine::ecs::Filter<FieldGathererComponent> _filterGatherer;
};

/// Ends a gathering once the gatherers' work time has passed: pays, empties the bush, and sends the gatherer with
/// its pack to the warehouse.
class GatheringWorkersSystem : public engine::ecs::ISystem {
public:
    GatheringWorkersSystem(engine::ecs::World& world, BushesByState& bushes, const DeltaTimeProvider& time,
                           wallet::PlayerResourcesModel& wallet, FieldsWorkersModel& model,
                           quests::IAchievementsChannel& achievements, core::storage::IDataStorageService& storage)
        : _world(world),
          _filterGatherers(world),
          _filterBush(world),
          _bushes(bushes),
          _playerResourcesModel(wallet),
          _timeProvider(time),
          _gatherer(model.Gatherer),
          _achievementsChannel(achievements),
          _dataStorageService(storage) {}
    void Run() override;

private:
    engine::ecs::World& _world;
    engine::ecs::Filter<FieldGathererComponent, GatheringComponent> _filterGatherers;
    BushesByView _filterBush;  // the bushes, found by view
    BushesByState& _bushes;
    wallet::PlayerResourcesModel& _playerResourcesModel;
    const DeltaTimeProvider& _timeProvider;
    GathererModel& _gatherer;
    quests::IAchievementsChannel& _achievementsChannel;
    core::storage::IDataStorageService& _dataStorageService;
};

/// Hands in the pack of a carrying gatherer that has reached the warehouse, and sends it back to rest.
class MoveToWarehouseSystem : public engine::ecs::ISystem {
public:
    static constexpr float Distance = 2.0F;
    static constexpr double Capacity = 1.0;

    MoveToWarehouseSystem(engine::ecs::World& world, wallet::ResourceConfigsContainer& resources, WorkersConfig& config)
        : _configsContainer(resources), _gatherers(world), _config(config) {}
    void Run() override;

private:
    wallet::ResourceConfigsContainer& _configsContainer;
    engine::ecs::Filter<FieldGathererComponent> _gatherers;
    WorkersConfig& _config;
};

}  // namespace game::vineyard
