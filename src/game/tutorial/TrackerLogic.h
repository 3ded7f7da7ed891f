#pragma once

#include <memory>
#include <string>

#include "core/KeyHolder.h"
#include "game/conditions/ObservingLogic.h"
#include "game/quests/AchievementTrackerFactory.h"
#include "game/quests/TrackerController.h"

namespace game::tutorial {

/// What a scenario's counter trigger asks the tracker provider for: the counter of play named by the key, its
/// progress stored under the same key.
class AchievementTrackingData : public quests::IAchievementTrackingData {
public:
    AchievementTrackingData(std::string key, double targetValue, quests::TrackRelativity relativity,
                            quests::ProgressUpdateMethod updateMethod)
        : _trackerKey(key),
          _targetValue(targetValue),
          _relativity(relativity),
          _updateMethod(updateMethod),
          _keyHolder(std::move(key)) {}

    const core::IKeyHolder& AchievementKeyHolder() const override { return _keyHolder; }
    std::string TrackerKey() const override { return _trackerKey; }
    double TargetValue() const override { return _targetValue; }
    quests::TrackRelativity GetTrackRelativity() const override { return _relativity; }
    quests::ProgressUpdateMethod UpdateMethod() const override { return _updateMethod; }

private:
    std::string _trackerKey;
    double _targetValue;
    quests::TrackRelativity _relativity;
    quests::ProgressUpdateMethod _updateMethod;
    core::KeyHolder _keyHolder;
};

/// A condition that turns true when a tracker reaches its goal and stays true. Progress restored at or beyond the
/// target counts as reached when the condition is made, since a tracker that is already there raises no goal.
class TrackerLogic : public conditions::ObservingLogic {
public:
    explicit TrackerLogic(std::shared_ptr<quests::ITrackerController> trackerController);

    void Dispose() override;

private:
    std::shared_ptr<quests::ITrackerController> _trackerController;
};

}  // namespace game::tutorial
