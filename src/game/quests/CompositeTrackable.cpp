/*
 * Folds several trackables into one reading and passes on each member's change as a change of the
 * whole.
 */
#include "game/quests/CompositeTrackable.h"

namespace game::quests {

double CompositeTrackable::Sum(const std::vector<core::ITrackable*>& trackables) {
    double sum = 0;
    for (const core::ITrackable* trackable : trackables) {
        sum += trackable->Value();
    }
    return sum;
}

void CompositeTrackable::AddTrackable(core::ITrackable& trackable) {
    const double before = Value();
    _trackables.push_back(&trackable);
    const double after = Value();
    // With a member worth 5 joining a sum of 10, listeners get 5 here, then 15 as the new value.
    OnTrackableJoined.Raise(after - before);
    _onValueChange.Raise(after);
    trackable.OnValueChange().Subscribe(*this, [this](double) { _onValueChange.Raise(Value()); });
}

}  // namespace game::quests
