#include "core/clock/TimeTweener.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace core::clock {

namespace {

/// Seconds to whole milliseconds, halves away from zero, kept within what a time can hold.
std::int64_t ToMilliseconds(double seconds) {
    constexpr double limit = 1e15;  // about 31,000 years: past any end a timer can have
    const double millis = std::round(seconds * 1000.0);
    if (std::isnan(millis)) {
        return 0;
    }
    return static_cast<std::int64_t>(std::clamp(millis, -limit, limit));
}

}  // namespace

TimeTweener::TimeTweener(ITimeService& clock, engine::Tweens& tweens, std::shared_ptr<Time> start, double duration)
    : _clock(clock), _tweens(tweens), _start(std::move(start)), _duration(duration), _data{duration, 0} {
    std::optional<DateTime> parsed = _start ? _start->Read() : std::nullopt;
    if (!parsed) {
        throw std::invalid_argument("a timer needs a start time; this one has \"" + (_start ? _start->Value : "") +
                                    "\"");
    }
    _startTime = *parsed;
    _endTime = _startTime.AddMilliseconds(ToMilliseconds(_duration));
}

void TimeTweener::Run() {
    const DateTime now = GetCurrentTime();
    const double passed = now.SecondsSince(_startTime);
    const double remaining = _endTime.SecondsSince(now);
    const double total = _endTime.SecondsSince(_startTime);
    if (_duration - passed <= 0) {
        Finish(total);
        return;
    }
    const auto from = static_cast<float>(passed);
    const auto to = static_cast<float>(total);
    _tweener = _tweens.Value(*this, from, to, remaining, [this, to](float x) {
        _data = TimeTweenerData{to - x, to - (to - x)};
        OnUpdate.Raise(_data);
    });
    _tweener.SetEase(engine::Ease::Linear).OnComplete([this] { RaiseComplete(); });
}

void TimeTweener::Finish(double total) {
    _data = TimeTweenerData{0, total};
    OnUpdate.Raise(_data);
    RaiseComplete();
}

void TimeTweener::RaiseComplete() {
    if (_raisingComplete) {
        return;  // `Kill(true)` from inside the timer's own completion raises no second one
    }
    _raisingComplete = true;
    const std::shared_ptr<engine::Life> life = GetLife();
    OnComplete.Raise();  // the owner may destroy this timer here
    if (life->alive) {
        _raisingComplete = false;
    }
}

void TimeTweener::Kill(bool complete) {
    const std::shared_ptr<engine::Life> life = GetLife();  // the completion may destroy this timer
    const bool wasRunning = _tweener.Alive();
    _tweener.Kill(complete);  // a running countdown jumps to its end: one last update, then completion
    if (!life->alive) {
        return;
    }
    if (complete && !wasRunning) {
        RaiseComplete();
    }
    if (life->alive) {
        OnComplete.Clear();
        OnUpdate.Clear();
    }
}

void TimeTweener::SkipTime(double seconds, const std::function<void()>& onChangeStartTime) {
    _startTime = _startTime.AddMilliseconds(-ToMilliseconds(seconds));
    _endTime = _startTime.AddMilliseconds(ToMilliseconds(_duration));
    _start->SetNewDataTime(_startTime);
    if (onChangeStartTime) {
        onChangeStartTime();
    }
    _tweener.Kill(false);
    Run();
}

bool TimeTweener::IsCompleted() const {
    const double passed = GetCurrentTime().SecondsSince(_startTime);
    return ToMilliseconds(passed) >= ToMilliseconds(_duration);
}

}  // namespace core::clock
