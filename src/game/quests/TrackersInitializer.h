#pragma once

#include "engine/container/Inject.h"
#include "game/quests/QuestLibrary.h"
#include "game/quests/TrackerProvider.h"

namespace game::quests {

/// Starts the tracker of every quest that tracks absolutely as soon as the quest system is installed, so that it
/// follows its value from the first start of the game on, whether or not its quest is in the pool yet. The quest
/// made later gets the same cached tracker from the provider.
class TrackersInitializer {
public:
    ENGINE_INJECT(TrackersInitializer(IQuestLibrary& questLibrary, ITrackerProvider& trackerProvider))
        : _questLibrary(questLibrary), _trackerProvider(trackerProvider) {
        Initialize();
    }

private:
    void Initialize();

    IQuestLibrary& _questLibrary;
    ITrackerProvider& _trackerProvider;
};

}  // namespace game::quests
