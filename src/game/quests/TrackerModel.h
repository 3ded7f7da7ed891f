#pragma once

#include <memory>
#include <string>

#include "core/IOriginator.h"
#include "core/ITrackable.h"
#include "core/storage/Data.h"
#include "core/storage/StorageData.h"
#include "engine/container/Inject.h"
#include "game/quests/QuestProgress.h"
#include "game/quests/TrackingData.h"

namespace game::quests {

/// The stored progress of one tracker, under the tracker's key.
class AchievementTrackerModelMemento : public core::storage::Data {
public:
    double CurrentValue = 0;
    void Describe(engine::Fields& f) override { f("CurrentValue", CurrentValue); }
};

class ITrackerModel : public core::IOriginator<AchievementTrackerModelMemento> {
public:
    virtual engine::Event<ReadOnlyQuestProgress>& OnProgressChange() = 0;
    virtual const std::string& Key() const = 0;
    virtual TrackRelativity GetTrackRelativity() const = 0;
    virtual core::ITrackable& Trackable() = 0;
    virtual ReadOnlyQuestProgress Progress() const = 0;
    virtual void UpdateCurrentValue(double value) = 0;
};

/// The state of one tracker: the value it follows and its progress towards the target. It starts at the value's
/// present reading; its caretaker then replaces that with the stored progress.
class TrackerModel : public ITrackerModel {
public:
    ENGINE_INJECT(TrackerModel(std::shared_ptr<core::ITrackable> trackable, const ITrackingData& trackingData));

    engine::Event<ReadOnlyQuestProgress>& OnProgressChange() override { return _onProgressChange; }
    const std::string& Key() const override { return _key; }
    TrackRelativity GetTrackRelativity() const override { return _trackRelativity; }
    core::ITrackable& Trackable() override { return *_trackable; }
    ReadOnlyQuestProgress Progress() const override { return _progress.AsReadOnly(); }
    void UpdateCurrentValue(double value) override;

    std::shared_ptr<AchievementTrackerModelMemento> Backup() override;
    /// Sets the progress without telling anyone.
    void Restore(const std::shared_ptr<AchievementTrackerModelMemento>& memento) override;

private:
    engine::Event<ReadOnlyQuestProgress> _onProgressChange;
    std::shared_ptr<core::ITrackable> _trackable;
    std::string _key;
    TrackRelativity _trackRelativity;
    QuestProgress _progress;
};

/// Restores a tracker's progress from its record when made, so a tracker without a record starts from 0, and
/// stores the progress again on every change.
class TrackerModelCaretaker : public engine::Owner {
public:
    ENGINE_INJECT(TrackerModelCaretaker(ITrackerModel& model, core::storage::IDataStorageService& dataStorageService));

    void Restore();
    void Backup();

private:
    core::storage::StorageData<AchievementTrackerModelMemento> _storageData;
    ITrackerModel& _model;
};

}  // namespace game::quests
