#pragma once

#include <memory>
#include <string>

#include "core/clock/TimeTweener.h"
#include "core/storage/StorageData.h"
#include "engine/runtime/Tweens.h"
#include "game/boosters/BoosterController.h"

namespace game::boosters {

class BoosterRunner;

/// What every booster state works with. The runner owns the current state; a state asks it to enter the next.
struct BoosterStateContext {
    IBoosterController& controller;
    core::clock::TimeTweenerFactory& timers;
    core::storage::IDataStorageService& storage;
    engine::Tweens& tweens;
    BoosterRunner& runner;
};

/// One entry of one status: made for it, entered once, then let go by the runner. A state keeps itself alive
/// while its own handlers run, since entering the next state lets it go.
class BoosterState : public engine::Owner, public std::enable_shared_from_this<BoosterState> {
public:
    explicit BoosterState(BoosterStateContext& context) : _context(context) {}
    virtual ~BoosterState() = default;

    virtual void Enter() = 0;
    virtual void Exit() {}

protected:
    IBoosterController& Controller() const { return _context.controller; }
    BoosterStateContext& Context() const { return _context; }
    void EnterNext(std::shared_ptr<BoosterState> next) const;

private:
    BoosterStateContext& _context;
};

/// A state that waits on a wall-clock timer whose start is stored under its own key, so that it runs on while
/// the game is closed. An empty start starts the timer now; a start further back than the duration completes it
/// inside `Enter`. Completion first calls `OnTimerComplete`, then clears the record.
class WaitState : public BoosterState {
public:
    WaitState(BoosterStateContext& context, std::string timerKey, float duration);

    void Enter() override;
    void ResetTimer();

protected:
    virtual void OnTimerComplete() = 0;
    virtual void OnTimerStart(const std::shared_ptr<core::clock::Time>& start, float duration) = 0;

private:
    core::storage::StorageData<core::clock::Wait> _storageData;
    float _duration;
    std::unique_ptr<core::clock::TimeTweener> _timer;
};

class CooldownState : public WaitState {
public:
    explicit CooldownState(BoosterStateContext& context);

protected:
    void OnTimerComplete() override;
    void OnTimerStart(const std::shared_ptr<core::clock::Time>& start, float duration) override;
};

class LongBoostState : public WaitState {
public:
    explicit LongBoostState(BoosterStateContext& context);

protected:
    void OnTimerComplete() override;
    void OnTimerStart(const std::shared_ptr<core::clock::Time>& start, float duration) override;
};

/// Waits until every appearing condition's latest check holds; with none, moves on inside `Enter`.
class PendingState : public BoosterState {
public:
    explicit PendingState(BoosterStateContext& context) : BoosterState(context) {}

    void Enter() override;
    void Exit() override;

private:
    bool CanExit() const;
    void Unsubscribe();

    bool _left = false;
};

/// The offer stands for `AvailableTime` seconds of real time, not saved. The player's boost leaves for the boost
/// state, a reject or the lapse for a fresh cooldown. The lapse waits while the offer's advert is on screen.
class AvailableState : public BoosterState {
public:
    explicit AvailableState(BoosterStateContext& context) : BoosterState(context) {}

    void Enter() override;
    void Exit() override;

private:
    void Skip();
    void Lapse();
    void Leave();

    engine::TweenHandle _timer;
    bool _left = false;
};

/// An instant boost has nothing to wait for: its cooldown starts at once.
class InstantBoostState : public BoosterState {
public:
    explicit InstantBoostState(BoosterStateContext& context) : BoosterState(context) {}
    void Enter() override;
};

/// The cooldown restarted from now.
std::shared_ptr<BoosterState> FreshCooldown(BoosterStateContext& context);

}  // namespace game::boosters
