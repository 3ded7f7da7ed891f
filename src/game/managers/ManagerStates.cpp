/*
 * Runs a character's endless walk as two states that create each other. Idle waits out a random
 * time and then asks for a move; the move picks a point and asks for idle when the character
 * enters that point's trigger. Both pass on the same shared data, which is how the last point
 * survives the change of state.
 */
#include "game/managers/ManagerStates.h"

#include "core/state_machine/SimpleTransition.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "game/managers/ManagerAnimationComponent.h"
#include "game/managers/ManagerView.h"
#include "game/transport/agents/DestinationTrigger.h"
#include "game/transport/agents/MovementComponent.h"

namespace game::managers {

void ManagerState::GoTo(std::shared_ptr<IState> next) {
    OnBeginExit.Raise(*this, core::state_machine::StateBeginExitEventArgs(
                                 std::move(next), std::make_shared<core::state_machine::SimpleTransition>()));
}

void ManagerIdleState::BeginEnter() {
    if (engine::SceneObject* character = _character.Get()) {
        if (auto* animation = character->GetComponent<ManagerAnimationComponent>()) {
            animation->PlayRandomActionAnim();
        }
    }
}

engine::Routine ManagerIdleState::Execute() {
    engine::SceneObject* character = _character.Get();
    if (!character) {
        co_return;
    }
    // The upper bound is exclusive: a range of 5 to 10 gives 5, 6, 7, 8 or 9 seconds.
    const int seconds = character->GetScene().Services().random.Range(MinIdleSeconds, MaxIdleSecondsExclusive);
    co_await engine::Seconds(seconds);
    NextState();
    co_await engine::NextFrame();
}

// Does nothing once the character or its zone is gone, so no state is built on a dead reference.
void ManagerIdleState::NextState() {
    if (engine::SceneObject* character = _character.Get(); character && _walkableZone) {
        GoTo(std::make_shared<ManagerMoveState>(*character, _data, *_walkableZone));
    }
}

void ManagerMoveState::EndEnter() {
    engine::SceneObject* character = _character.Get();
    ManagerIdlePoints* zone = _walkableZone.Get();
    if (!character || !zone) {
        return;
    }
    const std::vector<transport::DestinationTrigger*> points = zone->IdlePoints();
    const int count = static_cast<int>(points.size());
    // Counted again on each move, since points may have left the world since the walk began. With
    // a single point already visited, the loop below would never end.
    if (count < 2) {
        return;
    }
    engine::Random& random = character->GetScene().Services().random;
    int index = random.Range(0, count);
    // Draws until the index differs from the last one: with 3 points and 1 visited last, a draw of
    // 1 is repeated and 0 or 2 is taken. The initial -1 lets any first draw through.
    while (index == _data->PrevIdlePointIndex) {
        index = random.Range(0, count);
    }
    _data->PrevIdlePointIndex = index;
    auto* mover = character->GetComponent<transport::MovementComponent>();
    if (!mover) {
        return;
    }
    transport::DestinationTrigger& point = *points[static_cast<std::size_t>(index)];
    mover->MoveTo(point.GetTransform().Position());
    point.AddListenerEnter(*this, *mover, [this] { NextState(); });
}

// The walk is not awaited here; the trigger's listener ends this state.
engine::Routine ManagerMoveState::Execute() { co_await engine::NextFrame(); }

void ManagerMoveState::NextState() {
    if (engine::SceneObject* character = _character.Get(); character && _walkableZone) {
        GoTo(std::make_shared<ManagerIdleState>(*character, _data, *_walkableZone));
    }
}

}  // namespace game::managers
