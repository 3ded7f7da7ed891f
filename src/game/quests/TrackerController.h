#pragma once

#include <memory>

#include "engine/container/Inject.h"
#include "game/quests/ProgressSetters.h"
#include "game/quests/TrackerModel.h"

namespace game::quests {

class ITrackerController {
public:
    virtual ~ITrackerController() = default;
    virtual engine::Event<ReadOnlyQuestProgress>& OnProgressChange() = 0;
    virtual ReadOnlyQuestProgress Progress() const = 0;
    virtual engine::Event<>& OnGoal() = 0;
    virtual void StartTracking() = 0;
};

/// Follows a tracker's value once started, turns each reading into progress through its setter, and reports the
/// goal when the progress reaches the target. Reporting the goal ends the following: its own unsubscription is a
/// goal listener, so listeners added before `StartTracking` still see the value they were following. Starting twice
/// follows twice. The controller keeps its model, setter and caretaker alive.
class TrackerController : public ITrackerController, public engine::Owner {
public:
    ENGINE_INJECT(TrackerController(std::shared_ptr<TrackerModel> model,
                                    std::shared_ptr<IProgressSetter> progressSetter,
                                    std::shared_ptr<TrackerModelCaretaker> caretaker));

    engine::Event<ReadOnlyQuestProgress>& OnProgressChange() override { return _onProgressChange; }
    ReadOnlyQuestProgress Progress() const override { return _model->Progress(); }
    engine::Event<>& OnGoal() override { return _onGoal; }
    void StartTracking() override;

private:
    void Subscribe();
    void Unsubscribe();
    void OnValueChanged(double value);
    void OnModelProgress(ReadOnlyQuestProgress progress);

    engine::Event<> _onGoal;
    engine::Event<ReadOnlyQuestProgress> _onProgressChange;
    std::shared_ptr<TrackerModel> _model;
    std::shared_ptr<IProgressSetter> _progressSetter;
    std::shared_ptr<TrackerModelCaretaker> _caretaker;
};

}  // namespace game::quests
