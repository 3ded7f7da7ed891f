/*
 * Collects a zone's live idle points and starts the character's walk from its spawn point. Start
 * needs the zone that Construct stored; without one the character stays where it is and gets no
 * state machine.
 */
#include "game/managers/ManagerView.h"

#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "game/managers/ManagerStates.h"
#include "game/transport/agents/DestinationTrigger.h"

namespace game::managers {

std::vector<transport::DestinationTrigger*> ManagerIdlePoints::IdlePoints() const {
    std::vector<transport::DestinationTrigger*> points;
    for (const auto& point : _idlePoints) {
        // A point that has left the world is skipped, so the result can be shorter than the
        // configured list and holds no null.
        if (transport::DestinationTrigger* live = point.Get()) {
            points.push_back(live);
        }
    }
    return points;
}

void ManagerIdlePoints::Describe(engine::Fields& f) {
    f("SpawnPoint", _spawnPoint);
    f("IdlePoints", _idlePoints);
}

void ManagerView::Start() {
    ManagerIdlePoints* zone = _walkableZone.Get();
    if (!zone) {
        return;
    }
    if (engine::SceneObject* spawn = zone->SpawnPoint()) {
        GetTransform().SetPosition(spawn->GetTransform().Position());
    }
    // With fewer than two points there is nowhere else to go: the character stands where it was put.
    if (zone->IdlePoints().size() < 2) {
        return;
    }
    // Made once per walk and shared by its successive states.
    auto data = std::make_shared<ManagerFSMPersistentData>();
    // Kept in a member because the routine started next runs on this machine, and StateMachine()
    // exposes it.
    _stateMachine =
        std::make_unique<core::state_machine::StateMachine>(std::make_shared<ManagerIdleState>(Object(), data, *zone));
    StartRoutine(_stateMachine->Execute());
}

}  // namespace game::managers
