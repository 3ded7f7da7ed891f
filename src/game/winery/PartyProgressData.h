#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/clock/Time.h"
#include "core/storage/Data.h"
#include "core/storage/IDataStorageService.h"
#include "engine/runtime/Event.h"
#include "game/winery/PartyStatus.h"

namespace game::winery {

/// One stage of a party: whether it has ended, and when its timer first started (empty until then). The start is
/// shared with the stage's timer, so a timer moved forward moves the stored start too.
struct PartyStageData {
    bool IsCompleted = false;
    std::shared_ptr<core::clock::Time> StartTime = std::make_shared<core::clock::Time>();

    void Describe(engine::Fields& f) {
        f("IsCompleted", IsCompleted);
        f("StartTime", StartTime);
    }
};

/// The party's progress: its stages, the stage that runs or waits next, and the status. Every change goes through
/// the operations below, which announce it and store the whole record at once; a stage that keeps running while the
/// game is closed needs nothing more than its stored start.
class PartyProgressData : public core::storage::Data, public std::enable_shared_from_this<PartyProgressData> {
public:
    static constexpr int StageCount = 3;

    /// A party that has not begun: three fresh stages, stage 0, offers shown.
    static std::shared_ptr<PartyProgressData> Fresh();

    std::vector<PartyStageData> Stages;
    int IndexStage = 0;
    PartyStatus Status = PartyStatus::SelectNew;

    engine::Event<PartyStatus> OnChangeStatus;
    engine::Event<int> OnChangedIndexStage;

    void SetStatus(PartyStatus status);
    void SetStage(int index);
    /// The stage before the current one is done, and the current one runs.
    void AcceptNextStage();
    void SetStartTimeInCurrentStage(std::shared_ptr<core::clock::Time> time);
    /// Marks stage `index` as ended and stores it.
    void CompleteStage(int index);

    bool IsLastStage() const { return static_cast<int>(Stages.size()) == IndexStage + 1; }
    PartyStageData& CurrentStageData() { return Stages.at(static_cast<std::size_t>(IndexStage)); }
    const PartyStageData& CurrentStageData() const { return Stages.at(static_cast<std::size_t>(IndexStage)); }
    PartyStageData& GetStageByIndex(int index) { return Stages.at(static_cast<std::size_t>(index)); }
    int CompletedStages() const;

    /// Keeps the stage index inside the stage list, so that a record edited or damaged outside the game still loads.
    void ClampStage();

    void SetSaver(core::storage::IDataStorageService& storage, std::string key);
    void Save();
    /// Stops storing and announcing: a progress replaced by a new cycle is not heard again.
    void Detach();

    void Describe(engine::Fields& f) override {
        f("Stages", Stages);
        f("IndexStage", IndexStage);
        f("Status", Status);
    }

private:
    core::storage::IDataStorageService* _storage = nullptr;
    std::string _key;
};

}  // namespace game::winery
