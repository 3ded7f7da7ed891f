/*
 * Adds to a tracker's progress either the step since the last reading or the gap between the
 * reading and the progress so far.
 */
#include "game/quests/ProgressSetters.h"

#include <cmath>

namespace game::quests {

namespace {

// A step of zero or a target of zero never counts.
bool TowardsTarget(double delta, double target) { return (delta > 0 && target > 0) || (delta < 0 && target < 0); }

}  // namespace

void IncrementalProgressSetter::UpdateProgress(ITrackerModel& trackerModel, double value) {
    const double delta = value - _prevValue;
    const ReadOnlyQuestProgress progress = trackerModel.Progress();
    if (TowardsTarget(delta, progress.TargetValue())) {
        trackerModel.UpdateCurrentValue(progress.CurrentValue() + std::abs(delta));
    }
    // Stored even when the step was ignored: with a positive target, readings 10, 4, 6 add 2 for
    // the last step, not nothing.
    _prevValue = value;
}

void DeltaProgressSetter::UpdateProgress(ITrackerModel& trackerModel, double value) {
    const ReadOnlyQuestProgress progress = trackerModel.Progress();
    const double delta = value - progress.CurrentValue();
    if (TowardsTarget(delta, progress.TargetValue())) {
        trackerModel.UpdateCurrentValue(progress.CurrentValue() + std::abs(delta));
    }
}

}  // namespace game::quests
