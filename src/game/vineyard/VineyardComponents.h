#pragma once

#include <glm/glm.hpp>

#include "engine/runtime/Time.h"
#include "engine/scene/Ref.h"
#include "game/vineyard/BushView.h"
#include "game/vineyard/NavMeshMover.h"
#include "game/warehouses/IWarehouseService.h"

namespace game::vineyard {

/// Where a bush place is in its life: empty, chosen by a worker, growing through levels 0 to 3, or grown.
enum class BushState : int { Free = -2, Taken = -1, Level0 = 0, Level1 = 1, Level2 = 2, Level3 = 3, MaxLevel = 4 };

/// A bush of an open plot in the simulation: its view (which names it across entities and copies), the plot's
/// warehouse once registered, its state and the seconds grown since planting.
struct BushComponent {
    engine::Ref<BushView> View;
    warehouses::IWarehouseService* Warehouse = nullptr;
    BushState State = BushState::Free;
    float Timer = 0;

    /// Back to an empty place: level 0 shown, the effects and the harvest played. The record is left alone.
    void Reset();
    glm::vec3 Position() const;
    /// Where gatherers hand the pack in: the plot's drop point.
    glm::vec3 WarehousePoint() const;
};

enum class FieldPlanterState { Idle = 0, Moving = 1, Planting = 2 };
enum class FieldGathererState { Idle = 0, MoveingToBush = 1, Gathering = 2, MovingToWarehouse = 3 };

/// A planter: its state, its figure, and a copy of the bush it chose (only the view and warehouse are read later).
struct FieldPlanterComponent {
    FieldPlanterState State = FieldPlanterState::Idle;
    engine::Ref<NavMeshMover> Agent;
    BushComponent Bush;
};

/// A gatherer, as a planter.
struct FieldGathererComponent {
    FieldGathererState State = FieldGathererState::Idle;
    engine::Ref<NavMeshMover> Agent;
    BushComponent Bush;
};

/// On a planter while it plants.
struct PlantingComponent {
    float Timer = 0;
};

/// On a gatherer while it gathers.
struct GatheringComponent {
    float Timer = 0;
};

/// The frame time, scaled, by which every timer of the simulation advances.
class DeltaTimeProvider {
public:
    explicit DeltaTimeProvider(const engine::Time& time) : _time(time) {}
    float GetDeltaTime() const { return static_cast<float>(_time.Delta()); }

private:
    const engine::Time& _time;
};

}  // namespace game::vineyard
