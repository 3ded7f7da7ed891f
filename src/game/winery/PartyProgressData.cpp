/*
 * Holds a party's record and, on each status or stage change, updates the field, announces it and
 * then stores the record. Until a saver is set, and again after detaching, changes stay in memory
 * only.
 */
#include "game/winery/PartyProgressData.h"

#include <algorithm>

namespace game::winery {

std::shared_ptr<PartyProgressData> PartyProgressData::Fresh() {
    auto progress = std::make_shared<PartyProgressData>();
    // Resizing default-constructs each stage, so each gets its own start time; filling with copies
    // of one stage would make them share a single one.
    progress->Stages.resize(StageCount);
    return progress;
}

void PartyProgressData::SetStatus(PartyStatus status) {
    Status = status;
    // Listeners run before the store and may change the record themselves, as a waiting stage does
    // when it starts on InProgress; the save below then includes their changes.
    OnChangeStatus.Raise(status);
    Save();
}

void PartyProgressData::SetStage(int index) {
    IndexStage = index;
    OnChangedIndexStage.Raise(index);
    Save();
}

void PartyProgressData::AcceptNextStage() {
    if (IndexStage > 0) {
        GetStageByIndex(IndexStage - 1).IsCompleted = true;
        Save();
    }
    SetStatus(PartyStatus::InProgress);
    Save();
}

void PartyProgressData::SetStartTimeInCurrentStage(std::shared_ptr<core::clock::Time> time) {
    CurrentStageData().StartTime = std::move(time);
    Save();
}

void PartyProgressData::CompleteStage(int index) {
    GetStageByIndex(index).IsCompleted = true;
    Save();
}

int PartyProgressData::CompletedStages() const {
    return static_cast<int>(std::count_if(Stages.begin(), Stages.end(), [](const auto& s) { return s.IsCompleted; }));
}

void PartyProgressData::ClampStage() {
    // For an empty list the upper bound would be -1, below the lower one, which std::clamp does
    // not allow. With three stages, a stored index of 7 becomes 2.
    const int last = std::max(0, static_cast<int>(Stages.size()) - 1);
    IndexStage = std::clamp(IndexStage, 0, last);
}

void PartyProgressData::SetSaver(core::storage::IDataStorageService& storage, std::string key) {
    _storage = &storage;
    _key = std::move(key);
    Save();
}

void PartyProgressData::Save() {
    if (_storage != nullptr) {
        // Needs the record to be owned by a shared_ptr, as Fresh makes it; on a plain object
        // shared_from_this throws.
        _storage->SetData<PartyProgressData>(_key, shared_from_this());
    }
}

void PartyProgressData::Detach() {
    _storage = nullptr;
    OnChangeStatus.Clear();
    OnChangedIndexStage.Clear();
}

}  // namespace game::winery
