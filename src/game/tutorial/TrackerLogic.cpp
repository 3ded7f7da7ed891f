/*
 * Turns a tracker's goal event into a lasting condition, listening before tracking starts so that
 * a goal raised during the start is heard.
 */
#include "game/tutorial/TrackerLogic.h"

#include <utility>

namespace game::tutorial {

TrackerLogic::TrackerLogic(std::shared_ptr<quests::ITrackerController> trackerController)
    : _trackerController(std::move(trackerController)) {
    _trackerController->OnGoal().Subscribe(*this, [this] { SetIsAvailable(true); });
    _trackerController->StartTracking();
    // Availability is tested first because starting the tracker may already have set it through
    // the listener.
    if (!IsAvailable() && quests::HasGoalBeenReached(_trackerController->Progress())) {
        SetIsAvailable(true);
    }
}

void TrackerLogic::Dispose() {
    ObservingLogic::Dispose();
    _trackerController->OnGoal().Unsubscribe(*this);
}

}  // namespace game::tutorial
