#pragma once

#include <memory>

#include "core/state_machine/IState.h"
#include "engine/runtime/Owner.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game::managers {

class ManagerAnimationComponent;
class ManagerIdlePoints;

/// What a character's walk remembers from one state to the next: the idle point it last walked to (-1 at first).
struct ManagerFSMPersistentData {
    int PrevIdlePointIndex = -1;
};

/// The shared part of the two walk states: the character, what the walk remembers and the zone it walks in. A
/// state is owned by the character's state machine alone; whatever it waits for belongs to it and ends with it.
class ManagerState : public core::state_machine::IState, public engine::Owner {
public:
    ManagerState(engine::SceneObject& character, std::shared_ptr<ManagerFSMPersistentData> data,
                 ManagerIdlePoints& walkableZone)
        : _character(&character), _data(std::move(data)), _walkableZone(&walkableZone) {}

    void EndEnter() override {}
    void EndExit() override {}
    void ForceNextState() override {}

protected:
    /// Asks the machine to go on to `next`, with a switch that plays nothing.
    void GoTo(std::shared_ptr<IState> next);

    engine::Ref<engine::SceneObject> _character;
    std::shared_ptr<ManagerFSMPersistentData> _data;
    engine::Ref<ManagerIdlePoints> _walkableZone;
};

/// The character stands where it is and plays a random action, then after 5 to 9 whole seconds sets off.
class ManagerIdleState : public ManagerState {
public:
    static constexpr int MinIdleSeconds = 5;
    static constexpr int MaxIdleSecondsExclusive = 10;

    using ManagerState::ManagerState;

    void BeginEnter() override;
    engine::Routine Execute() override;
    void NextState();
};

/// The character walks to another idle point of its zone, never the one it walked to last, and idles again once
/// it is inside that point's volume.
class ManagerMoveState : public ManagerState {
public:
    using ManagerState::ManagerState;

    void BeginEnter() override {}
    void EndEnter() override;
    engine::Routine Execute() override;
    void NextState();
};

}  // namespace game::managers
