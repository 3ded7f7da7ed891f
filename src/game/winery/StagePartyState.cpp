#include "game/winery/StagePartyState.h"

#include <algorithm>

namespace game::winery {

StagePartyState::StagePartyState(core::clock::TimeTweenerFactory& timers, PartyProgressData& progress, int index,
                                 std::function<void(StagePartyState*)> onEnter,
                                 LastValueEvent<StageTimerData>& timerFeed, LastValueEvent<bool>& inProcess)
    : _timers(timers),
      _progress(progress),
      _index(index),
      _onEnter(std::move(onEnter)),
      _timerFeed(timerFeed),
      _inProcess(inProcess) {}

void StagePartyState::Enter() {
    _onEnter(this);
    _inProcess.SetData(true);
    if (StageData().IsCompleted) {
        Next();  // a resumed party walks through its finished stages
        return;
    }
    if (_progress.Status == PartyStatus::WaitContinue) {
        _timerFeed.SetData(StageTimerData{DurationState, 0});
        StopWaiting();
        _waitConnection = _progress.OnChangeStatus.Subscribe(*this, &StagePartyState::OnStatusWhileWaiting);
        return;
    }
    Execute();
}

void StagePartyState::OnStatusWhileWaiting(PartyStatus status) {
    if (status != PartyStatus::InProgress) {
        return;
    }
    StopWaiting();
    Enter();
}

void StagePartyState::StopWaiting() {
    if (_waitConnection) {
        _progress.OnChangeStatus.Unsubscribe(_waitConnection);
        _waitConnection = {};
    }
}

void StagePartyState::Execute() {
    _progress.SetStage(_index);
    StartTween();
}

void StagePartyState::StartTween() {
    PartyStageData& stage = StageData();
    if (stage.StartTime->IsNull()) {
        _timer = _timers.CreateFromNow(DurationState);
        stage.StartTime = _timer->StartTime();
        _progress.Save();
    } else {
        _timer = _timers.Create(stage.StartTime, DurationState);
        if (_timer->GetOfflineTime() < 0) {
            // A start ahead of the clock (the clock was set back, or the save comes from another device) counts
            // from now, so that no stage outlasts its own ten minutes nor prices its skip beyond them.
            _timer = _timers.CreateFromNow(DurationState);
            stage.StartTime = _timer->StartTime();
            _progress.Save();
        }
    }
    _timer->OnUpdate.Subscribe(*this, &StagePartyState::OnUpdateTime);
    _timer->OnComplete.Subscribe(*this, &StagePartyState::OnCompleteTime);
    _timerRunning = true;
    const double passed = std::clamp(_timer->GetOfflineTime(), 0.0, DurationState);
    _timerFeed.SetData(StageTimerData{DurationState - passed, passed});  // shown before the first tick
    _timer->Run();  // a stage whose time ran out while the game was closed ends here
}

void StagePartyState::OnUpdateTime(const StageTimerData& data) { _timerFeed.SetData(data); }

void StagePartyState::OnCompleteTime() {
    _timer->OnComplete.Unsubscribe(*this, &StagePartyState::OnCompleteTime);
    _timerRunning = false;
    _inProcess.SetData(false);
    if (_progress.IsLastStage()) {
        _progress.SetStatus(PartyStatus::Completed);
        _progress.CompleteStage(_index);
        return;
    }
    _progress.SetStatus(PartyStatus::WaitContinue);
    _progress.CompleteStage(_index);
    _progress.SetStage(_index + 1);
    _timerFeed.SetData(StageTimerData{DurationState, 0});  // the next stage's full length, as it reads after a restart
    _onClickNextStage.Unsubscribe(_nextConnection);
    _nextConnection = _onClickNextStage.Subscribe(*this, [this] { Next(); });
}

void StagePartyState::Next() {
    Exit();
    OnExit.Raise();
    if (_next != nullptr) {
        _next->Enter();
    }
}

void StagePartyState::Exit() {
    StopWaiting();
    if (_timer) {
        _timer->OnUpdate.Unsubscribe(*this, &StagePartyState::OnUpdateTime);
        _timer->OnComplete.Unsubscribe(*this, &StagePartyState::OnCompleteTime);
        _timer->Kill(true);
        _timerRunning = false;
    }
    _onClickNextStage.Unsubscribe(_nextConnection);
    _nextConnection = {};
}

void StagePartyState::Complete() {
    if (_timer && _timerRunning) {
        _timer->Kill(true);  // the completion handler is still subscribed: the stage ends as if its time ran out
    }
    _progress.CompleteStage(_index);
}

void StagePartyState::SkipTime(double seconds) {
    if (!_timer || !_timerRunning) {
        return;
    }
    _timer->SkipTime(seconds, [this] {
        StageData().StartTime = _timer->StartTime();
        _progress.Save();
    });
}

double StagePartyState::GetSpendTime() const { return _timer && _timerRunning ? _timer->TweenerData().PassTime : 0; }

}  // namespace game::winery
