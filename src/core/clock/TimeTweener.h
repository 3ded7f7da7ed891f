#pragma once

#include <functional>
#include <memory>

#include "core/clock/ITimeService.h"
#include "core/clock/Time.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Tweens.h"

namespace core::clock {

/// A wall-clock timer: it runs from a saved start for a duration, so one restored after a restart has kept running
/// while the game was closed, and completes at once when its end has passed. Between `Run` and the end it counts
/// down with frame time, raising `OnUpdate` for countdown displays; `IsCompleted` always answers from the clock.
/// Plain object: the feature that made it owns it, and may destroy it from inside its own completion.
class TimeTweener : public engine::Owner {
public:
    struct TimeTweenerData {
        double LeftTime = 0;
        double PassTime = 0;
    };

    TimeTweener(ITimeService& clock, engine::Tweens& tweens, std::shared_ptr<Time> start, double duration);

    void Run();
    /// Stops the countdown; with `complete`, completion is raised exactly once (after a last update when a countdown
    /// was running). Every listener is then removed.
    void Kill(bool complete);
    /// Moves the start earlier, lets the owner save, and runs again from the new start.
    void SkipTime(double seconds, const std::function<void()>& onChangeStartTime);
    bool IsCompleted() const;
    DateTime GetCurrentTime() const { return _clock.Now(); }
    /// Seconds from the start to now; negative when the start lies ahead.
    double GetOfflineTime() const { return GetCurrentTime().SecondsSince(_startTime); }

    const std::shared_ptr<Time>& StartTime() const { return _start; }
    const TimeTweenerData& TweenerData() const { return _data; }
    double Duration() const { return _duration; }

    engine::Event<> OnComplete;
    engine::Event<const TimeTweenerData&> OnUpdate;

private:
    void Finish(double total);
    void RaiseComplete();

    ITimeService& _clock;
    engine::Tweens& _tweens;
    std::shared_ptr<Time> _start;
    double _duration;
    DateTime _startTime;
    DateTime _endTime;
    TimeTweenerData _data;
    engine::TweenHandle _tweener;
    bool _raisingComplete = false;
};

/// Makes timers over the clock.
class TimeTweenerFactory {
public:
    ENGINE_INJECT(TimeTweenerFactory(ITimeService& clock, engine::Tweens& tweens)) : _clock(clock), _tweens(tweens) {}

    /// A timer over the owner's saved start, which must be set.
    std::unique_ptr<TimeTweener> Create(std::shared_ptr<Time> startTime, double duration) {
        return std::make_unique<TimeTweener>(_clock, _tweens, std::move(startTime), duration);
    }
    /// A timer that starts now.
    std::unique_ptr<TimeTweener> CreateFromNow(double duration) {
        return Create(std::make_shared<Time>(_clock.Now()), duration);
    }

private:
    ITimeService& _clock;
    engine::Tweens& _tweens;
};

}  // namespace core::clock
