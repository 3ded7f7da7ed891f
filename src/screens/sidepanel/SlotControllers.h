#pragma once

#include <memory>

#include "core/clock/TimeTweener.h"
#include "screens/sidepanel/SlotModels.h"

namespace screens::sidepanel {

class IButtonSlotController {
public:
    virtual ~IButtonSlotController() = default;
    /// Runs the slot's command, when it has one.
    virtual void OnClick() = 0;
};

class ITimeSlotController {
public:
    virtual ~ITimeSlotController() = default;
    /// Starts the countdown; a countdown whose end has passed completes inside this call.
    virtual void Run() = 0;
    virtual engine::Event<>& OnTimerExpired() = 0;
};

class ButtonSlotController : public IButtonSlotController {
public:
    explicit ButtonSlotController(IButtonSlotModel& model) : _model(model) {}
    void OnClick() override;

private:
    IButtonSlotModel& _model;
};

/// Runs a timed slot's wall-clock countdown and says when it is over. The timer belongs to the controller, which
/// belongs to the slot: a slot that goes takes its timer with it, which then neither completes nor removes anything.
class TimeSlotController : public ITimeSlotController, public engine::Owner {
public:
    TimeSlotController(ITimeSlotModel& model, core::clock::TimeTweenerFactory& timeTweenerFactory)
        : _model(model), _timeTweenerFactory(timeTweenerFactory) {}
    ~TimeSlotController() override;

    void Run() override;
    engine::Event<>& OnTimerExpired() override { return _onTimerExpired; }

protected:
    void StartTimer();

private:
    ITimeSlotModel& _model;
    core::clock::TimeTweenerFactory& _timeTweenerFactory;
    std::unique_ptr<core::clock::TimeTweener> _timer;
    engine::Event<> _onTimerExpired;
};

/// As the time slot's controller, but tappable, and a duration of 0 counts nothing.
class ButtonTimeSlotController : public TimeSlotController, public IButtonSlotController {
public:
    ButtonTimeSlotController(IButtonTimeSlotModel& model, core::clock::TimeTweenerFactory& timeTweenerFactory)
        : TimeSlotController(model, timeTweenerFactory), _model(model) {}

    void Run() override;
    void OnClick() override;

private:
    IButtonTimeSlotModel& _model;
};

}  // namespace screens::sidepanel
