#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/IKeyHolder.h"
#include "core/IOriginator.h"
#include "core/storage/Data.h"
#include "core/storage/StorageData.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Event.h"
#include "game/quests/TrackerController.h"

namespace game::quests {

/// Where a quest stands: offered but not yet shown, shown and running, reached and waiting for its reward, paid.
enum class QuestState { Pending = 0, Active = 1, Completed = 2, Done = 3 };

std::string_view ToString(QuestState state);
/// The state of a member name, letter case included; none for any other text.
std::optional<QuestState> ParseQuestState(std::string_view name);

/// What a quest pays when the player takes it.
class IRewardModel {
public:
    virtual ~IRewardModel() = default;
    virtual void Take() = 0;
};

/// The stored record of a quest: its state, by name. A new record holds "Pending".
class QuestModelMemento : public core::storage::Data {
public:
    std::string stringState = "Pending";

    /// The stored state. A damaged record, whose name is no state, reads as pending, so that the quest is offered
    /// again rather than stopping every launch.
    QuestState State() const { return ParseQuestState(stringState).value_or(QuestState::Pending); }
    void SetState(QuestState state) { stringState = std::string(ToString(state)); }

    void Describe(engine::Fields& f) override { f("stringState", stringState); }
};

class IQuestModel : public core::IOriginator<QuestModelMemento> {
public:
    virtual engine::Event<QuestState>& OnStateChange() = 0;
    virtual QuestState State() const = 0;
    virtual ITrackerController& GoalTracker() = 0;
    virtual IRewardModel& Reward() = 0;
    virtual const core::IKeyHolder& KeyHolder() const = 0;
    virtual void NextState(QuestState state) = 0;
};

/// A goal with a reward and a state. Moving it tells its listeners; restoring it does not.
class QuestModel : public IQuestModel {
public:
    ENGINE_INJECT(QuestModel(std::shared_ptr<core::IKeyHolder> keyHolder, std::shared_ptr<IRewardModel> reward,
                             std::shared_ptr<ITrackerController> goalTracker));

    engine::Event<QuestState>& OnStateChange() override { return _onStateChange; }
    QuestState State() const override { return _state; }
    ITrackerController& GoalTracker() override { return *_goalTracker; }
    IRewardModel& Reward() override { return *_reward; }
    const core::IKeyHolder& KeyHolder() const override { return *_keyHolder; }
    void NextState(QuestState state) override;

    std::shared_ptr<QuestModelMemento> Backup() override;
    void Restore(const std::shared_ptr<QuestModelMemento>& memento) override;

private:
    engine::Event<QuestState> _onStateChange;
    std::shared_ptr<core::IKeyHolder> _keyHolder;
    QuestState _state = QuestState::Pending;
    std::shared_ptr<ITrackerController> _goalTracker;
    std::shared_ptr<IRewardModel> _reward;
};

/// Keeps a quest's state under the quest's key.
class QuestModelCaretaker : public engine::Owner {
public:
    ENGINE_INJECT(QuestModelCaretaker(QuestModel& model, core::storage::IDataStorageService& dataStorageService));

    /// Sets the model's state from its record ("Pending" without one), telling no one.
    void RestoreModel();
    void BackupModel();

private:
    QuestModel& _model;
    core::storage::StorageData<QuestModelMemento> _storageData;
};

}  // namespace game::quests
