/*
 * Drives a quest's state from two sides: callers activate it or take its reward, and the tracker's
 * goal event leads to Complete. Each accepted move goes through the model's NextState, whose event
 * comes back to OnModelStateChange for telling and storing. The constructor restores the record
 * first and subscribes last, so a completion found there takes no part in that round trip and
 * needs its own backup.
 */
#include "game/quests/QuestController.h"

namespace game::quests {

QuestController::QuestController(std::shared_ptr<QuestModel> model, core::startup::ICreator& creator)
    : _model(std::move(model)), _questModelCaretaker(creator.Instantiate<QuestModelCaretaker>(*_model)) {
    _questModelCaretaker->RestoreModel();
    // A quest restored as completed or done passes through Complete unchanged and is not stored
    // again; a pending or active one with progress 10 of 10 becomes completed.
    if (HasGoalBeenReached(_model->GoalTracker().Progress())) {
        const QuestState before = _model->State();
        Complete();
        if (_model->State() != before) {
            // Stored now: a later start of the tracker may read less, and the completion must survive a restart.
            _questModelCaretaker->BackupModel();
        }
    }
    ITrackerController& tracker = _model->GoalTracker();
    tracker.OnProgressChange().Subscribe(*this,
                                         [this](ReadOnlyQuestProgress progress) { _onProgressChange.Raise(progress); });
    tracker.OnGoal().Subscribe(*this, [this] { Complete(); });
    _model->OnStateChange().Subscribe(*this, &QuestController::OnModelStateChange);
}

void QuestController::Activate() {
    if (_model->State() == QuestState::Pending) {
        _model->NextState(QuestState::Active);
    }
}

void QuestController::TakeReward() {
    if (_model->State() != QuestState::Completed) {
        return;
    }
    _model->Reward().Take();
    _model->NextState(QuestState::Done);
}

void QuestController::Complete() {
    const QuestState state = _model->State();
    if (state == QuestState::Pending || state == QuestState::Active) {
        _model->NextState(QuestState::Completed);
    }
}

void QuestController::OnModelStateChange(QuestState state) {
    const std::shared_ptr<QuestController> keepAlive = weak_from_this().lock();  // a listener may drop the quest
    _onStateChange.Raise(state);
    // The backup reads the model's present state, not `state`: if a listener of completed takes
    // the reward at once, the nested call stores done, and this outer one stores done again.
    _questModelCaretaker->BackupModel();
    if (state == QuestState::Done) {
        _model->GoalTracker().OnProgressChange().Unsubscribe(*this);
        _model->GoalTracker().OnGoal().Unsubscribe(*this);
        _model->OnStateChange().Unsubscribe(*this);
    }
}

}  // namespace game::quests
