/*
 * Turns an animator state's callbacks into events, with a flag that limits the end event to one
 * per entry.
 */
#include "core/animation/BaseAnimatorStates.h"

namespace core::animation {

void BaseAnimatorStates::OnStateEnter(const engine::AnimatorStateInfo& /*info*/) {
    _isEnd = false;
    OnEnter.Raise();
}

void BaseAnimatorStates::OnStateUpdate(const engine::AnimatorStateInfo& info) {
    if (_isEnd) {
        return;
    }
    // With updates at 0.5, 0.98 and 1.01 the event is raised at 1.01, then held back until the
    // state is entered again.
    if (info.normalizedTime >= 0.99F) {
        _isEnd = true;
        OnEndPlay.Raise(info);
    }
}

void BaseAnimatorStates::OnStateExit(const engine::AnimatorStateInfo& info) {
    OnExit.Raise();
    OnExitState.Raise(info);
}

void BaseAnimatorStates::ClearListeners() {
    OnEnter.Clear();
    OnExit.Clear();
}

}  // namespace core::animation
