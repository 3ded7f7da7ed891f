/*
 * Walks each gatherer through a cycle: idle, on the way to a bush, gathering, on the way to the
 * warehouse, idle again. The systems hand a gatherer on through its State and its copy of the
 * chosen bush, while a GatheringComponent holds the timer during the work. Warehouse room is
 * booked when the bush is chosen and given back at delivery; the pay comes when gathering ends,
 * before the pack is carried off.
 */
#include "game/vineyard/GathererSystems.h"

#include "game/vineyard/BushSystems.h"
#include "game/vineyard/WorkerSystems.h"

namespace game::vineyard {

void GatherSystem::Run() {
    const core::resources::IResourceConfig& pack = _resourceConfigs.Resource(GrapesPack);
    auto open = [&](const BushComponent& bush) {
        return bush.State == BushState::MaxLevel && bush.Warehouse && bush.View &&
               bush.Warehouse->GetEmptySpace(pack) >= Capacity;
    };
    bool gathered = false;
    _filterGatherer.Each([&](engine::ecs::Entity, FieldGathererComponent& gatherer) {
        if (gatherer.State != FieldGathererState::Idle || !gatherer.Agent) {
            return;
        }
        // The list is built once a run, and only when an idle gatherer needs it; later gatherers
        // share it.
        if (!gathered) {
            _open.Gather(_filterBush, BushesByState::Group::Grown, open);
            gathered = true;
        }
        BushComponent* nearest = _open.Nearest(gatherer.Agent->GetTransform().Position());
        if (!nearest) {
            return;
        }
        gatherer.Agent->SetDestination(RandOnCircleXZ(_random, nearest->Position(), BushRadius));
        gatherer.State = FieldGathererState::MoveingToBush;
        gatherer.Bush = *nearest;
        _filterBush.Set(*nearest, BushState::Taken);
        // Booked now rather than on arrival: with room for one pack left, a second gatherer in
        // this same run finds no open bush for that warehouse.
        nearest->Warehouse->ReserveSpaceForDelivery(pack, Capacity);
        _open.Keep(open);  // the bush is taken and its warehouse has less room
    });
}

void GathererMoveToBushSystem::Run() {
    _filterGatherer.Each([&](engine::ecs::Entity entity, FieldGathererComponent& gatherer) {
        if (gatherer.State != FieldGathererState::MoveingToBush || !gatherer.Agent ||
            gatherer.Agent->GetDistance() >= Distance) {
            return;
        }
        gatherer.State = FieldGathererState::Gathering;
        if (gatherer.Bush.View) {
            _commandTweenerFactory.LookTransform(gatherer.Agent->GetTransform(), gatherer.Bush.View->GetTransform())
                ->Execute(FacingTurn);
        }
        gatherer.Agent->StartGather();
        gatherer.Agent->StopMoving();
        _world.Add<GatheringComponent>(entity);
    });
}

void GatheringWorkersSystem::Run() {
    const float delta = _timeProvider.GetDeltaTime();
    _filterGatherers.Each(
        [&](engine::ecs::Entity entity, FieldGathererComponent& gatherer, GatheringComponent& gathering) {
            gathering.Timer += delta;
            // Ends once the timer reaches the work time: at 2 seconds and steps of 0.5, the fourth
            // frame ends it. The work time is read each frame, so training counts even in
            // mid-work.
            if (_gatherer.WorkSpeed() > gathering.Timer) {
                return;
            }
            const Toll income = _gatherer.GetIncome();
            _playerResourcesModel.Add(*income.Resource, income.Value, "fields", "gathering");
            // The gatherer holds only a copy, so the live bush is looked up by its view. Reset
            // leaves the saved record as it was, hence the save beside it.
            _filterBush.Each(gatherer.Bush.View, [&](BushComponent& bush) {
                _achievementsChannel.AddOne("collected_bushes");
                bush.Reset();
                _bushes.Set(bush, BushState::Free);
                SaveBush(_dataStorageService, *bush.View, BushState::Free, 0, 0);
            });
            if (gatherer.Agent) {
                gatherer.Agent->Loading();
                gatherer.Agent->SetDestination(gatherer.Bush.WarehousePoint());
            }
            gatherer.State = FieldGathererState::MovingToWarehouse;
            _world.Remove<GatheringComponent>(entity);
        });
}

void MoveToWarehouseSystem::Run() {
    const core::resources::IResourceConfig& pack = _configsContainer.Resource(GrapesPack);
    _gatherers.Each([&](engine::ecs::Entity, FieldGathererComponent& gatherer) {
        if (gatherer.State != FieldGathererState::MovingToWarehouse || !gatherer.Agent ||
            gatherer.Agent->GetDistance() > Distance) {
            return;
        }
        if (gatherer.Bush.Warehouse) {
            gatherer.Bush.Warehouse->AddToWarehouse(pack, Capacity);
            // Gives back what GatherSystem booked, so the two Capacity constants have to stay
            // equal.
            gatherer.Bush.Warehouse->UnreserveSpaceForDelivery(pack, Capacity);
        }
        gatherer.Agent->Unloading();
        gatherer.State = FieldGathererState::Idle;
        // An idle gatherer can be sent to a bush while still walking to this rest point.
        gatherer.Agent->SetDestination(_config.PositionInBounds());
    });
}

}  // namespace game::vineyard
