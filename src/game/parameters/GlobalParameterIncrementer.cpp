#include "game/parameters/GlobalParameterIncrementer.h"

#include <algorithm>

namespace game::parameters {

ParameterIncrementer::ParameterIncrementer(core::clock::TimeTweenerFactory& timeTweenerFactory,
                                           GlobalParameter<std::int32_t>& counter, float waitingTimeInMinutes,
                                           int maxResourcesAmount)
    : _waitingTime(waitingTimeInMinutes * 60.0F),
      _maxResourcesAmount(maxResourcesAmount),
      _timeTweenerFactory(timeTweenerFactory),
      _globalParameter(counter) {
    SetWait(std::make_shared<core::clock::Wait>());
}

std::shared_ptr<GlobalParameterMemento> ParameterIncrementer::Backup() {
    return std::make_shared<GlobalParameterMemento>(_wait);
}

void ParameterIncrementer::Restore(const std::shared_ptr<GlobalParameterMemento>& data) {
    SetWait(data && data->Wait ? data->Wait : std::make_shared<core::clock::Wait>());
    Init();
}

void ParameterIncrementer::SetWait(std::shared_ptr<core::clock::Wait> wait) {
    if (_wait) {
        _wait->OnUpdate.Unsubscribe(*this);
    }
    _wait = std::move(wait);
    _wait->OnUpdate.Subscribe(*this, [this] { OnWait.Raise(); });
}

void ParameterIncrementer::Init() {
    const double duration = _waitingTime;
    if (!_wait->Started()) {
        _timeTweener = _timeTweenerFactory.CreateFromNow(duration);
        _wait->SetTimeStart(std::make_shared<core::clock::Time>(_timeTweener->GetCurrentTime()));
    } else {
        // A damaged start reads as no start: the interval begins now.
        if (!_wait->TimeStart()->Read()) {
            _wait->SetTimeStart(nullptr);
            Init();
            return;
        }
        _timeTweener = _timeTweenerFactory.Create(_wait->TimeStart(), duration);
        if (_timeTweener->GetOfflineTime() < 0) {
            // A start ahead of the clock (the clock was set back) counts from now, so that no interval outlasts its
            // own length: a free chest or gift comes no later than it would have.
            _timeTweener = _timeTweenerFactory.CreateFromNow(duration);
            _wait->SetTimeStart(std::make_shared<core::clock::Time>(_timeTweener->GetCurrentTime()));
        }
    }
    core::clock::TimeTweener& timer = *_timeTweener;
    timer.OnComplete.Subscribe(*this, &ParameterIncrementer::Grant);
    timer.Run();  // an interval that ended while the game was closed grants here
}

void ParameterIncrementer::Grant() {
    _wait->SetTimeStart(nullptr);
    const int next = std::min(_globalParameter.GetValue() + 1, _maxResourcesAmount);
    _globalParameter.SetObjectValue(ParamValue(static_cast<std::int32_t>(next)));
    _timeTweener->Kill(false);
    Init();  // replaces the finished timer, which may go from inside its own completion
}

}  // namespace game::parameters
