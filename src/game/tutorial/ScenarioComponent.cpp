/*
 * Ends a step: marking it completed before its hooks and listeners run makes a nested or repeated
 * call return at once.
 */
#include "game/tutorial/ScenarioComponent.h"

namespace game::tutorial {

void ScenarioComponent::Complete() {
    if (_completed) {
        return;
    }
    _completed = true;
    const std::shared_ptr<ScenarioComponent> keep = weak_from_this().lock();
    OnComplete();
    OnCompleteEvent.Raise();
    OnDispose();
}

}  // namespace game::tutorial
