#pragma once

#include "core/IKeyHolder.h"
#include "engine/container/Inject.h"
#include "game/quests/AchievementsContainer.h"
#include "game/quests/TrackerFactory.h"

namespace game::quests {

/// Tracking data that follows one counter of play.
class IAchievementTrackingData : public ITrackingData {
public:
    virtual const core::IKeyHolder& AchievementKeyHolder() const = 0;
    std::type_index Kind() const override { return typeid(IAchievementTrackingData); }
};

/// Trackers over achievement slots; the slot a tracker follows is made at 0 when it does not exist yet.
class AchievementTrackerFactory : public TrackerFactory<IAchievementTrackingData> {
public:
    ENGINE_INJECT(AchievementTrackerFactory(core::startup::ICreator& creator,
                                            AchievementsContainer& achievementsContainer))
        : TrackerFactory(creator), _achievementsContainer(achievementsContainer) {}

    std::shared_ptr<ITrackerController> Create(const IAchievementTrackingData& data) override {
        return CreateTracker(data, _achievementsContainer.AddAchievement(data.AchievementKeyHolder().GetKey()));
    }

private:
    AchievementsContainer& _achievementsContainer;
};

}  // namespace game::quests
