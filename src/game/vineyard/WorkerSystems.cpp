/*
 * Puts worker figures into the field and runs the planters' cycle: idle, walking to a free bush
 * place, planting, idle again. InitWorkersSystem spawns a figure and an entity for each recorded
 * worker, then adds more as the record grows. The planter systems pass a planter on through its
 * State and its copy of the bush, with a PlantingComponent holding the timer during the work. A
 * chosen place is marked Taken at once, so that two planters don't head for the same one.
 */
#include "game/vineyard/WorkerSystems.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Diagnostics.h"
#include "game/vineyard/BushSystems.h"

namespace game::vineyard {

// Keeps the centre's height: with radius 2, angle 0 gives centre + (2, 0, 0) and a quarter turn
// gives centre + (0, 0, 2).
glm::vec3 RandOnCircleXZ(engine::Random& random, glm::vec3 centre, float radius) {
    const float angle = random.Range(0.0F, glm::two_pi<float>());
    return centre + glm::vec3(std::cos(angle) * radius, 0.0F, std::sin(angle) * radius);
}

BushComponent* OpenBushes::Nearest(glm::vec3 at) const {
    BushComponent* nearest = nullptr;
    float best = 0;
    for (const Spot& spot : _spots) {
        const float distance = glm::length(spot.position - at);
        // The first spot is accepted whatever `best` holds; on equal distances the earlier one
        // stays. An empty list gives null.
        if (!nearest || distance < best) {
            nearest = spot.bush;
            best = distance;
        }
    }
    return nearest;
}

InitWorkersSystem::InitWorkersSystem(engine::ecs::World& world, core::startup::ICreator& creator,
                                     const WorkerConfig& workerConfig, WorkersConfig& workersConfig,
                                     core::storage::IDataStorageService& storage, FieldsWorkersModel& model)
    : _world(world),
      _creator(creator),
      _workerConfig(workerConfig),
      _workersConfig(workersConfig),
      _data(storage),
      _model(model) {}

void InitWorkersSystem::Init() {
    auto data = _data.GetData<WorkersData>(WorkersConfig::SaveKey);
    const WorkersData record = data ? *data : WorkersData{};
    // No more figures than can be hired, whatever a damaged or edited record says.
    _amountGatheners = std::clamp(record.AmountGatherers, 0, WorkerModel::MaxAmount);
    _amountPlanters = std::clamp(record.AmountPlanters, 0, WorkerModel::MaxAmount);
    for (int i = 0; i < _amountPlanters; ++i) {
        SpawnSinglePlanter();
    }
    for (int i = 0; i < _amountGatheners; ++i) {
        SpawnSingleGatherer();
    }
    // Added last, when the counts already match the spawned figures, so an update is compared with
    // what stands in the field.
    _data.AddUpdateDataListener<WorkersData>(*this, WorkersConfig::SaveKey, &InitWorkersSystem::CheckWorkers);
}

// Hire raises a count by one per save, which brings one figure here. Saves that leave the counts
// alone, as training does, spawn nothing, and a lower count removes nobody; removal is left to
// WipeWorkers.
void InitWorkersSystem::CheckWorkers(const std::shared_ptr<WorkersData>& data) {
    if (!data) {
        return;
    }
    if (data->AmountGatherers > _amountGatheners) {
        _amountGatheners = data->AmountGatherers;
        SpawnSingleGatherer();
    }
    if (data->AmountPlanters > _amountPlanters) {
        _amountPlanters = data->AmountPlanters;
        SpawnSinglePlanter();
    }
}

engine::SceneObject& InitWorkersSystem::SpawnWorker(const engine::SceneTemplate& prefab) {
    engine::Transform* parent = _workersConfig.Parent ? &_workersConfig.Parent->GetTransform() : nullptr;
    engine::SceneObject& figure = _creator.InstantiatePrefab(prefab, parent);
    figure.GetTransform().SetPosition(_workersConfig.PositionInBounds());
    return figure;
}

void InitWorkersSystem::SpawnSinglePlanter() {
    engine::SceneObject& figure = SpawnWorker(*_workersConfig.PlanterPrefab);
    FieldPlanterComponent& planter = _world.Add<FieldPlanterComponent>(_world.Create());
    planter.Agent = figure.GetComponent<NavMeshMover>();
    // The prefab must carry a NavMeshMover with a navigation agent on the same object; Init throws
    // without the agent.
    planter.Agent->Init(_workerConfig.MoveSpeed, _workerConfig.StoppingDistance);
}

void InitWorkersSystem::SpawnSingleGatherer() {
    engine::SceneObject& figure = SpawnWorker(*_workersConfig.GathererPrefab);
    FieldGathererComponent& gatherer = _world.Add<FieldGathererComponent>(_world.Create());
    gatherer.Agent = figure.GetComponent<NavMeshMover>();
}

void InitWorkersSystem::WipeWorkers() {
    engine::ecs::Filter<FieldPlanterComponent> planters(_world);
    for (engine::ecs::Entity entity : planters.Entities()) {
        // The figure goes before its entity, whose component holds the reference to it.
        if (NavMeshMover* agent = _world.Get<FieldPlanterComponent>(entity).Agent.Get()) {
            agent->Object().Destroy();
        }
        _world.Destroy(entity);
    }
    engine::ecs::Filter<FieldGathererComponent> gatherers(_world);
    for (engine::ecs::Entity entity : gatherers.Entities()) {
        if (NavMeshMover* agent = _world.Get<FieldGathererComponent>(entity).Agent.Get()) {
            agent->Object().Destroy();
        }
        _world.Destroy(entity);
    }
    SpawnSingleGatherer();
    SpawnSinglePlanter();
    // The counts must follow the figures: left at 5, they would make CheckWorkers ignore the hires
    // from 2 to 5.
    _amountGatheners = 1;
    _amountPlanters = 1;
}

void PlanterSystem::Run() {
    auto open = [](const BushComponent& bush) { return bush.State == BushState::Free && bush.View; };
    bool gathered = false;
    _filterPlanter.Each([&](engine::ecs::Entity, FieldPlanterComponent& planter) {
        if (planter.State != FieldPlanterState::Idle || !planter.Agent) {
            return;
        }
        if (!gathered) {
            _open.Gather(_filterBush, BushesByState::Group::Free, open);
            gathered = true;
        }
        BushComponent* nearest = _open.Nearest(planter.Agent->GetTransform().Position());
        // With no free place the planter stays idle and asks again on the next run.
        if (!nearest) {
            return;
        }
        _filterBush.Set(*nearest, BushState::Taken);
        planter.Agent->SetDestination(RandOnCircleXZ(_random, nearest->Position(), BushRadius));
        planter.State = FieldPlanterState::Moving;
        planter.Bush = *nearest;
        _open.Keep(open);  // its bush is taken
    });
}

void PlantersDistanceSystem::Run() {
    _filterPlanter.Each([&](engine::ecs::Entity entity, FieldPlanterComponent& planter) {
        // The distance is to the chosen point on the circle round the bush, not to the bush
        // itself.
        if (planter.State != FieldPlanterState::Moving || !planter.Agent || planter.Agent->GetDistance() >= Distance) {
            return;
        }
        planter.State = FieldPlanterState::Planting;
        if (planter.Bush.View) {
            _commandTweenerFactory.LookTransform(planter.Agent->GetTransform(), planter.Bush.View->GetTransform())
                ->Execute(FacingTurn);
        }
        planter.Agent->StartPlanting();
        planter.Agent->StopMoving();
        _world.Add<PlantingComponent>(entity);
    });
}

void PlantingWorkersSystem::Run() {
    const float delta = _timeProvider.GetDeltaTime();
    _filter.Each([&](engine::ecs::Entity entity, FieldPlanterComponent& planter, PlantingComponent& planting) {
        planting.Timer += delta;
        // The timer must pass the work time, not just reach it: at 2 seconds and steps of 0.5, the
        // fifth frame ends it.
        if (!(_planter.WorkSpeed() < planting.Timer)) {
            return;
        }
        const Toll income = _planter.GetIncome();
        _playerResourcesModel.Add(*income.Resource, income.Value, "fields", "planting");
        planter.State = FieldPlanterState::Idle;
        if (planter.Agent) {
            planter.Agent->SetDestination(_workersConfig.PositionInBounds());
        }
        _world.Remove<PlantingComponent>(entity);
        // The planter holds a copy, so the live bush is found by its view. Pay and the return to
        // idle are already done, so a failed search only logs and leaves no planter stuck.
        BushComponent* planted = _filterBush.First(planter.Bush.View);
        if (!planted) {
            _diagnostics.Error("No match");
            return;
        }
        // Changed through the by-state index, not on the bush directly, so later searches by group
        // find it in its new state.
        _bushes.Set(*planted, BushState::Level0);
        planted->View->SetLevel(0);
        SaveBush(_dataStorageService, *planted->View, BushState::Level0, 0, 0);
    });
}

}  // namespace game::vineyard
