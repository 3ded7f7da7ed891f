/*
 * Carries one booster through its cycle: pending, available, a long or instant boost or no boost,
 * then cooldown and pending again. Each state builds its successor and passes it to the runner
 * through `EnterNext`. The controller is told of each change and its events come back in, so a
 * state can be left in the middle of a call it made itself; `_left` and the local `self` pointers
 * guard those moments. Waiting states take their start from storage, which is why a cooldown that
 * must begin anew has to be cleared before it is entered.
 */
#include "game/boosters/BoosterStates.h"

#include <stdexcept>

#include "game/boosters/BoosterRunner.h"

namespace game::boosters {

void BoosterState::EnterNext(std::shared_ptr<BoosterState> next) const { _context.runner.Enter(std::move(next)); }

// Empties the stored start first, so that `WaitState::Enter` takes its "not started" branch.
// Without the reset a start left in storage would be resumed instead.
std::shared_ptr<BoosterState> FreshCooldown(BoosterStateContext& context) {
    auto cooldown = std::make_shared<CooldownState>(context);
    cooldown->ResetTimer();
    return cooldown;
}

WaitState::WaitState(BoosterStateContext& context, std::string timerKey, float duration)
    : BoosterState(context), _storageData(*this, context.storage, std::move(timerKey)), _duration(duration) {}

void WaitState::Enter() {
    std::shared_ptr<core::clock::Wait> record = _storageData.Value();
    if (!record) {
        record = std::make_shared<core::clock::Wait>();
        _storageData.SetValue(record);
    }
    if (!record->Started()) {
        _timer = Context().timers.CreateFromNow(_duration);
        // A copy: the record and the timer never share one start that either could change.
        record->SetTimeStart(std::make_shared<core::clock::Time>(*_timer->StartTime()));
        _storageData.Save();
    } else {
        _timer = Context().timers.Create(std::make_shared<core::clock::Time>(*record->TimeStart()), _duration);
        // For example, a wait of 600 whose stored start lies 100 ahead would otherwise end 700
        // from now; restarted, it ends 600 from now.
        if (_timer->GetOfflineTime() < 0) {
            // A start ahead of the clock (the clock was set back) counts from now, so that no wait outlasts its own
            // length: a boost pays no more, and a cooldown holds back no offer longer, than they would have.
            _timer = Context().timers.CreateFromNow(_duration);
            record->SetTimeStart(std::make_shared<core::clock::Time>(*_timer->StartTime()));
            // The corrected start is saved too, so the next launch resumes this wait instead of
            // starting it over again.
            _storageData.Save();
        }
    }
    // Comes before `Run`, which may complete a long overdue timer at once: the controller must
    // hear of the start before the completion, for a long boost `UpdateTimeStart` before
    // `UndoBoost`.
    OnTimerStart(_timer->StartTime(), _duration);
    _timer->OnComplete.Subscribe(*this, [this] {
        const std::shared_ptr<BoosterState> self = shared_from_this();
        OnTimerComplete();
        // Runs after the next state has been entered, and so needs `self`. A long boost and a
        // cooldown have different keys, so clearing the boost's record leaves the start that the
        // new cooldown has just stored.
        ResetTimer();
    });
    _timer->Run();
}

void WaitState::ResetTimer() {
    std::shared_ptr<core::clock::Wait> record = _storageData.Value();
    if (!record) {
        record = std::make_shared<core::clock::Wait>();
    }
    record->SetTimeStart(nullptr);
    _storageData.SetValue(record);
}

CooldownState::CooldownState(BoosterStateContext& context)
    : WaitState(context, context.controller.GetMetadata().Key + "/timers/cooldown",
                context.controller.GetMetadata().Cooldown) {}

void CooldownState::OnTimerStart(const std::shared_ptr<core::clock::Time>& /*start*/, float /*duration*/) {
    Controller().GoCooldown();
}

void CooldownState::OnTimerComplete() { EnterNext(std::make_shared<PendingState>(Context())); }

LongBoostState::LongBoostState(BoosterStateContext& context)
    : WaitState(context, context.controller.GetMetadata().Key + "/timers/long-boost",
                static_cast<float>(context.controller.GetDuration())) {}

// For a resumed boost this is the stored start, not the present moment, so the controller sees the
// boost as already partly used.
void LongBoostState::OnTimerStart(const std::shared_ptr<core::clock::Time>& start, float /*duration*/) {
    Controller().UpdateTimeStart(start);
}

void LongBoostState::OnTimerComplete() {
    Controller().UndoBoost();
    EnterNext(FreshCooldown(Context()));
}

bool PendingState::CanExit() const {
    for (const auto& condition : Controller().AppearingConditions()) {
        if (!condition->IsConditionMet()) {
            return false;
        }
    }
    return true;
}

void PendingState::Enter() {
    Controller().GoPending();
    // A condition that already holds may raise no further event, so it is checked before
    // subscribing.
    if (CanExit()) {
        Exit();
        return;
    }
    for (const auto& condition : Controller().AppearingConditions()) {
        condition->OnConditionMet().Subscribe(*this, &PendingState::Exit);
    }
}

// Also the handler of every condition, so it rechecks them all: with two conditions, the first to
// be met returns here while the second is still false, and the subscriptions stay for the next
// event.
void PendingState::Exit() {
    if (_left || !CanExit()) {
        return;
    }
    const std::shared_ptr<BoosterState> self = shared_from_this();
    _left = true;
    Unsubscribe();
    EnterNext(std::make_shared<AvailableState>(Context()));
}

void PendingState::Unsubscribe() {
    for (const auto& condition : Controller().AppearingConditions()) {
        condition->OnConditionMet().Unsubscribe(*this);
    }
}

// Subscribes before `GoAvailable`, because a boost or a reject may arrive inside that call.
// `_left` is then already set, and starting the timer would leave it running for a state that is
// over.
void AvailableState::Enter() {
    Controller().OnGoBoost().Subscribe(*this, &AvailableState::Exit);
    Controller().OnGoCooldown().Subscribe(*this, &AvailableState::Skip);
    Controller().GoAvailable();
    if (_left) {
        return;
    }
    _timer = Context().tweens.DelayedCall(*this, Controller().GetMetadata().AvailableTime, [this] { Lapse(); });
    _timer.SetUnscaled();
}

void AvailableState::Lapse() {
    if (_left) {
        return;
    }
    if (Controller().IsAvailabilityHeld()) {
        Controller().OnAvailabilityReleased().Subscribe(*this, [this] {
            // Dropped before `Lapse` runs again, since `Lapse` subscribes anew if the offer is
            // held once more.
            Controller().OnAvailabilityReleased().Unsubscribe(*this);
            Lapse();
        });
        return;
    }
    // The state is not changed here directly: `Skip`, subscribed to `OnGoCooldown`, makes the
    // move.
    Controller().GoCooldown();
}

// Must run before the next state is entered: a cooldown calls `GoCooldown` itself as it starts,
// and that must not come back to `Skip`.
void AvailableState::Leave() {
    _left = true;
    _timer.Kill();
    Controller().OnGoBoost().Unsubscribe(*this);
    Controller().OnGoCooldown().Unsubscribe(*this);
    Controller().OnAvailabilityReleased().Unsubscribe(*this);
}

void AvailableState::Exit() {
    if (_left) {
        return;
    }
    const std::shared_ptr<BoosterState> self = shared_from_this();
    Leave();
    // A duration of 30 leads to the long boost, 0 to the instant one, and -1 throws.
    const double duration = Controller().GetDuration();
    if (duration > 0) {
        EnterNext(std::make_shared<LongBoostState>(Context()));
    } else if (duration == 0) {
        EnterNext(std::make_shared<InstantBoostState>(Context()));
    } else {
        throw std::runtime_error("the booster " + Controller().GetMetadata().Key + " has a duration below 0");
    }
}

void AvailableState::Skip() {
    if (_left) {
        return;
    }
    const std::shared_ptr<BoosterState> self = shared_from_this();
    Leave();
    EnterNext(FreshCooldown(Context()));
}

void InstantBoostState::Enter() { EnterNext(FreshCooldown(Context())); }

}  // namespace game::boosters
