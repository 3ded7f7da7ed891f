#pragma once

#include <functional>

#include "engine/runtime/Event.h"

namespace game::transport {

/// An agent's sleep timer. Time counted by the owner adds up; once a whole interval has passed the owner is due to
/// sleep, and it sleeps while its own condition also holds (for an agent: no trip under way). Only `ResetTime`, a
/// tap on the agent, wakes it. Nothing of it is saved: every launch starts awake.
class SleepingComponent : public engine::Owner {
public:
    using IsCondition = std::function<bool()>;

    SleepingComponent(bool isCanSleep, IsCondition isSleeping, float intervalToSleep)
        : _isCanSleep(isCanSleep), _isSleeping(std::move(isSleeping)), _intervalToSleep(intervalToSleep) {}

    /// Raised on every update that finds the owner asleep, not only the first.
    engine::Event<> OnSleeping;
    engine::Event<> Unsleeping;

    bool IsCanSleep() const { return _isCanSleep; }
    bool IsTimeToSleep() const { return _isCanSleep && _intervalToSleep <= _sleepTimePassed; }
    bool IsSleeping() const { return (!_isSleeping || _isSleeping()) && IsTimeToSleep(); }
    float SleepTimePassed() const { return _sleepTimePassed; }

    void UpdateTime(float timePassed) {
        _sleepTimePassed += timePassed;
        if (IsSleeping()) {
            OnSleeping.Raise();
        }
    }
    /// Counts a whole interval at once: the owner sleeps the moment it is free.
    void PutToSleep() { UpdateTime(_intervalToSleep); }
    void ResetTime() {
        _sleepTimePassed = 0;
        Unsleeping.Raise();
    }

private:
    bool _isCanSleep;
    IsCondition _isSleeping;
    float _intervalToSleep;
    float _sleepTimePassed = 0;
};

/// Something that can fall asleep and be woken by a tap.
class ISleepable {
public:
    virtual ~ISleepable() = default;
    virtual SleepingComponent& GetSleepingComponent() = 0;
};

}  // namespace game::transport
