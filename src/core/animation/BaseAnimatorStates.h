#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/runtime/Event.h"

namespace core::animation {

/// Attached to animator states so that scene code hears when a state is entered, when one run of its animation is
/// all but played (99%), and when it is left, without polling the animator. The end is told once per entry, so a
/// looping state reports the end of its first run only.
class BaseAnimatorStates : public engine::StateMachineBehaviour {
public:
    engine::Event<> OnEnter;
    engine::Event<> OnExit;
    engine::Event<const engine::AnimatorStateInfo&> OnEndPlay;
    engine::Event<const engine::AnimatorStateInfo&> OnExitState;

    void OnStateEnter(const engine::AnimatorStateInfo& info) override;
    void OnStateUpdate(const engine::AnimatorStateInfo& info) override;
    void OnStateExit(const engine::AnimatorStateInfo& info) override;

    /// Drops the listeners of entering and leaving; those of the end and of the state left stay.
    void ClearListeners();

private:
    bool _isEnd = false;
};

}  // namespace core::animation
