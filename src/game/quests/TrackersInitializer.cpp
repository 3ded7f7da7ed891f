/*
 * Makes one pass over the quest configurations and starts the absolute trackers; quests whose data
 * no factory serves are passed over.
 */
#include "game/quests/TrackersInitializer.h"

namespace game::quests {

void TrackersInitializer::Initialize() {
    for (const QuestConfig* config : _questLibrary.Configs()) {
        const ITrackingData& data = config->TrackingData();
        if (data.GetTrackRelativity() != TrackRelativity::Absolute) {
            continue;
        }
        // Quests that share a tracker key get the same controller here, so StartTracking can be
        // called on it more than once.
        if (std::shared_ptr<ITrackerController> tracker = _trackerProvider.Create(data)) {
            tracker->StartTracking();
        }
    }
}

}  // namespace game::quests
