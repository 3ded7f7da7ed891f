#pragma once

#include <memory>
#include <vector>

#include "game/winery/StagePartyState.h"

namespace game::winery {

/// The chain of a party's stage states, with the two feeds every stage writes: the running timer's seconds and
/// whether a stage is under way. The current state is the one entered last.
class PartyOrderFSM {
public:
    PartyOrderFSM(PartyProgressData& progress, core::clock::TimeTweenerFactory& timers);

    void Enter();
    void NextStage();
    void CompleteStage();
    void SkipTimeInCurrentStage(double seconds);
    void ClearListeners();

    int GetCountStates() const { return static_cast<int>(_states.size()); }
    double GetSumDuration() const { return StagePartyState::DurationState * GetCountStates(); }
    double GetSpendTime() const;
    StagePartyState* CurrentState() const { return _current; }

    LastValueEvent<StageTimerData> OnUpdateTime;
    LastValueEvent<bool> InProcessEvent;

private:
    PartyProgressData& _progress;
    std::vector<std::unique_ptr<StagePartyState>> _states;
    StagePartyState* _current = nullptr;
};

}  // namespace game::winery
