#pragma once

#include <functional>
#include <memory>

#include "core/clock/TimeTweener.h"
#include "engine/runtime/Event.h"
#include "game/winery/LastValueEvent.h"
#include "game/winery/PartyProgressData.h"

namespace game::winery {

using StageTimerData = core::clock::TimeTweener::TimeTweenerData;

/// One stage of a party as a state: entered, it either passes straight on (the stage is already done), waits for the
/// player's Continue, or runs its wall-clock timer from the stored start. When the timer ends it marks the stage
/// done and waits for the next Continue to hand over to the following stage.
class StagePartyState : public engine::Owner {
public:
    static constexpr double DurationState = 600;

    StagePartyState(core::clock::TimeTweenerFactory& timers, PartyProgressData& progress, int index,
                    std::function<void(StagePartyState*)> onEnter, LastValueEvent<StageTimerData>& timerFeed,
                    LastValueEvent<bool>& inProcess);

    void Init(StagePartyState* next) { _next = next; }

    void Enter();
    void Exit();
    /// Continue after this stage's time has ended: leaves for the next stage.
    void NextStage() { _onClickNextStage.Raise(); }
    /// Ends the running stage at once, as if its time had run out.
    void Complete();
    /// Moves the running timer's start `seconds` earlier and stores it.
    void SkipTime(double seconds);
    /// Seconds passed on the running timer; 0 when none runs.
    double GetSpendTime() const;

    int Index() const { return _index; }
    PartyStageData& StageData() { return _progress.GetStageByIndex(_index); }

    engine::Event<> OnExit;

private:
    void Execute();
    void StartTween();
    void OnUpdateTime(const StageTimerData& data);
    void OnCompleteTime();
    void OnStatusWhileWaiting(PartyStatus status);
    void Next();
    void StopWaiting();

    core::clock::TimeTweenerFactory& _timers;
    PartyProgressData& _progress;
    int _index;
    std::function<void(StagePartyState*)> _onEnter;
    LastValueEvent<StageTimerData>& _timerFeed;
    LastValueEvent<bool>& _inProcess;
    std::unique_ptr<core::clock::TimeTweener> _timer;
    bool _timerRunning = false;
    StagePartyState* _next = nullptr;
    engine::Event<> _onClickNextStage;
    engine::Connection _nextConnection;
    engine::Connection _waitConnection;
};

}  // namespace game::winery
