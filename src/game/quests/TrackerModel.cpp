/*
 * Keeps one tracker's progress and saves it as it changes. UpdateCurrentValue raises the event,
 * the caretaker answers by storing a backup, and Restore goes the other way without raising. The
 * target is not stored but comes from the tracking data, so stored progress of 20 counts as
 * unfinished once the target becomes 30.
 */
#include "game/quests/TrackerModel.h"

namespace game::quests {

TrackerModel::TrackerModel(std::shared_ptr<core::ITrackable> trackable, const ITrackingData& trackingData)
    : _trackable(std::move(trackable)),
      _key(trackingData.TrackerKey()),
      _trackRelativity(trackingData.GetTrackRelativity()),
      _progress{_trackable->Value(), trackingData.TargetValue()} {}

void TrackerModel::UpdateCurrentValue(double value) {
    _progress.CurrentValue = value;
    _onProgressChange.Raise(_progress.AsReadOnly());
}

std::shared_ptr<AchievementTrackerModelMemento> TrackerModel::Backup() {
    auto memento = std::make_shared<AchievementTrackerModelMemento>();
    memento->CurrentValue = _progress.CurrentValue;
    return memento;
}

void TrackerModel::Restore(const std::shared_ptr<AchievementTrackerModelMemento>& memento) {
    // With no record this is 0, even if the constructor had just read 7 from the value.
    _progress.CurrentValue = memento ? memento->CurrentValue : 0;
}

TrackerModelCaretaker::TrackerModelCaretaker(ITrackerModel& model,
                                             core::storage::IDataStorageService& dataStorageService)
    : _storageData(*this, dataStorageService, model.Key()), _model(model) {
    Restore();
    // The caretaker keeps only a reference to the model, so the model must outlive it.
    _model.OnProgressChange().Subscribe(*this, [this](ReadOnlyQuestProgress) { Backup(); });
}

void TrackerModelCaretaker::Restore() {
    _storageData.Update();
    _model.Restore(_storageData.Value());
}

void TrackerModelCaretaker::Backup() { _storageData.SetValue(_model.Backup()); }

}  // namespace game::quests
