#pragma once

#include <memory>
#include <vector>

#include "core/state_machine/StateMachine.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game::transport {
class DestinationTrigger;
}

namespace game::managers {

/// Where a manager may walk near its building: the trigger volumes it idles in and the point its character starts
/// from. Set per building in the scene and handed to the character through the building's container.
class ManagerIdlePoints : public engine::Component {
public:
    engine::SceneObject* SpawnPoint() const { return _spawnPoint.Get(); }
    /// The idle points still in the world, in their configured order.
    std::vector<transport::DestinationTrigger*> IdlePoints() const;

    void Describe(engine::Fields& f) override;

private:
    engine::Ref<engine::SceneObject> _spawnPoint;
    std::vector<engine::Ref<transport::DestinationTrigger>> _idlePoints;
};

/// The character of a hired manager, on the root of the manager's template. It takes the walkable zone of the
/// building it was made for (none when the building has no zone). The first time it is shown it stands at the
/// zone's spawn point and starts its walk: idle at a point, walk to another, and again, for as long as it exists.
/// The walk's routine is the character's own and ends with it.
class ManagerView : public engine::Component {
public:
    void Inject(engine::Container& container) override { container.Call(*this, &ManagerView::Construct); }
    void Construct(ManagerIdlePoints* walkableZone) { _walkableZone = walkableZone; }
    void Start() override;

    ManagerIdlePoints* WalkableZone() const { return _walkableZone.Get(); }
    /// Null before the walk has started, and for a character without a zone of at least two idle points.
    core::state_machine::StateMachine* StateMachine() const { return _stateMachine.get(); }

private:
    engine::Ref<ManagerIdlePoints> _walkableZone;
    std::unique_ptr<core::state_machine::StateMachine> _stateMachine;
};

}  // namespace game::managers
