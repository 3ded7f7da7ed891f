/*
 * Carries taps to the slot's command and runs the countdown of timed slots. The timer's updates
 * reach the view through the model, while its completion is raised as the controller's own expiry
 * event.
 */
#include "screens/sidepanel/SlotControllers.h"

namespace screens::sidepanel {

namespace {
void RunCommand(const IButtonSlotModel& model) {
    if (core::IActionCommand* command = model.SlotClickCommand()) {
        command->Execute();
    }
}
}  // namespace

void ButtonSlotController::OnClick() { RunCommand(_model); }

TimeSlotController::~TimeSlotController() {
    if (_timer) {
        _timer->Kill(false);
    }
}

void TimeSlotController::Run() { StartTimer(); }

void TimeSlotController::StartTimer() {
    if (_timer) {
        _timer->Kill(false);
    }
    const std::shared_ptr<core::clock::Time>& start = _model.StartTime();
    _timer = start && !start->IsNull() ? _timeTweenerFactory.Create(start, _model.Duration())
                                       : _timeTweenerFactory.CreateFromNow(_model.Duration());
    if (_timer->GetOfflineTime() < 0) {
        // A start ahead of the clock (the clock was set back) counts from now, as the booster it shows does.
        _timer = _timeTweenerFactory.CreateFromNow(_model.Duration());
    }
    // Both subscriptions go to the timer finally chosen, and before Run, which may complete at
    // once: a 60-second slot started 100 seconds ago would otherwise expire unheard.
    _model.SubscribeOnTweener(*_timer);
    _timer->OnComplete.Subscribe(*this, [this] { _onTimerExpired.Raise(); });
    _timer->Run();
}

void ButtonTimeSlotController::Run() {
    // No timer is created, so this slot never raises its expiry.
    if (_model.Duration() == 0) {
        return;
    }
    StartTimer();
}

void ButtonTimeSlotController::OnClick() { RunCommand(_model); }

}  // namespace screens::sidepanel
