/*
 * Holds a quest's state and carries it to and from storage as a name. NextState changes the state
 * and raises the event, while Restore only changes it. The caretaker moves mementos between model
 * and storage when its owner asks; it does not listen to the model, so a move that nobody backs up
 * is lost on restart.
 */
#include "game/quests/QuestModel.h"

#include <array>
#include <utility>

namespace game::quests {

namespace {

// These names are the stored format, read in both directions: after renaming an entry, old records
// holding the former name would read as pending.
constexpr std::array<std::pair<QuestState, std::string_view>, 4> StateNames{{
    {QuestState::Pending, "Pending"},
    {QuestState::Active, "Active"},
    {QuestState::Completed, "Completed"},
    {QuestState::Done, "Done"},
}};

}  // namespace

std::string_view ToString(QuestState state) {
    for (const auto& [value, name] : StateNames) {
        if (value == state) {
            return name;
        }
    }
    return {};
}

std::optional<QuestState> ParseQuestState(std::string_view name) {
    for (const auto& [value, member] : StateNames) {
        if (member == name) {
            return value;
        }
    }
    return std::nullopt;
}

QuestModel::QuestModel(std::shared_ptr<core::IKeyHolder> keyHolder, std::shared_ptr<IRewardModel> reward,
                       std::shared_ptr<ITrackerController> goalTracker)
    : _keyHolder(std::move(keyHolder)), _goalTracker(std::move(goalTracker)), _reward(std::move(reward)) {}

void QuestModel::NextState(QuestState state) {
    // Set before raising, so a listener that asks the model for its state gets the new one. Which
    // moves are allowed is left to the caller.
    _state = state;
    _onStateChange.Raise(state);
}

std::shared_ptr<QuestModelMemento> QuestModel::Backup() {
    auto memento = std::make_shared<QuestModelMemento>();
    memento->SetState(_state);
    return memento;
}

void QuestModel::Restore(const std::shared_ptr<QuestModelMemento>& memento) {
    _state = memento ? memento->State() : QuestState::Pending;
}

QuestModelCaretaker::QuestModelCaretaker(QuestModel& model, core::storage::IDataStorageService& dataStorageService)
    : _model(model), _storageData(*this, dataStorageService, model.KeyHolder().GetKey()) {}

void QuestModelCaretaker::RestoreModel() {
    // The record is refreshed before its value is read; a null value makes the model pending.
    _storageData.Update();
    _model.Restore(_storageData.Value());
}

void QuestModelCaretaker::BackupModel() { _storageData.SetValue(_model.Backup()); }

}  // namespace game::quests
