/*
 * Passes each reading of the followed value to the setter together with the model, then listens to
 * the model for the resulting progress. Nothing is followed until StartTracking, yet Progress
 * already answers from the model before that.
 */
#include "game/quests/TrackerController.h"

namespace game::quests {

TrackerController::TrackerController(std::shared_ptr<TrackerModel> model,
                                     std::shared_ptr<IProgressSetter> progressSetter,
                                     std::shared_ptr<TrackerModelCaretaker> caretaker)
    : _model(std::move(model)), _progressSetter(std::move(progressSetter)), _caretaker(std::move(caretaker)) {}

void TrackerController::StartTracking() {
    // Subscribing comes first, so that progress raised by the present reading below is heard, even
    // when that reading already meets the goal.
    Subscribe();
    OnValueChanged(_model->Trackable().Value());
}

void TrackerController::Subscribe() {
    _onGoal.Subscribe(*this, &TrackerController::Unsubscribe);
    _model->Trackable().OnValueChange().Subscribe(*this, &TrackerController::OnValueChanged);
    _model->OnProgressChange().Subscribe(*this, &TrackerController::OnModelProgress);
}

void TrackerController::Unsubscribe() {
    _onGoal.Unsubscribe(*this, &TrackerController::Unsubscribe);
    _model->Trackable().OnValueChange().Unsubscribe(*this, &TrackerController::OnValueChanged);
    _model->OnProgressChange().Unsubscribe(*this, &TrackerController::OnModelProgress);
}

void TrackerController::OnValueChanged(double value) { _progressSetter->UpdateProgress(*_model, value); }

void TrackerController::OnModelProgress(ReadOnlyQuestProgress progress) {
    // Listeners get the final progress before the goal: with a target of 50, progress 49 raises
    // only this event, and 50 raises this one and then the goal.
    _onProgressChange.Raise(progress);
    if (progress.CurrentValue() >= progress.TargetValue()) {
        _onGoal.Raise();
    }
}

}  // namespace game::quests
