/*
 * Holds the data behind each kind of slot and relays a timed slot's countdown. Views read pictures
 * and commands through the interfaces, and controllers read the duration and start from the same
 * object. When a controller starts a timer it passes it to the model, which raises each tick again
 * as its own event, so a view can listen without knowing the timer.
 */
#pragma once

#include <memory>

#include "core/IActionCommand.h"
#include "core/clock/TimeTweener.h"
#include "screens/sidepanel/SlotCreationModels.h"

namespace screens::sidepanel {

/// What a slot's view reads: its pictures.
class ISlotModel {
public:
    virtual ~ISlotModel() = default;
    virtual const SlotSprites& GetSlotSprites() const = 0;
};

// The inheritance is virtual so that a model both timed and tappable has a single ISlotModel base.
// With two, GetSlotSprites would be ambiguous when called through the combined interface.
class IButtonSlotModel : public virtual ISlotModel {
public:
    /// May be null: the tap then does nothing.
    virtual core::IActionCommand* SlotClickCommand() const = 0;
};

/// A timed slot's figures, and the countdown its view follows (time left, time passed, in seconds).
class ITimeSlotModel : public virtual ISlotModel {
public:
    virtual float Duration() const = 0;
    virtual const std::shared_ptr<core::clock::Time>& StartTime() const = 0;
    virtual engine::Event<double, double>& OnUpdate() = 0;
    /// Passes every update of the timer on as `OnUpdate`, for as long as both live.
    virtual void SubscribeOnTweener(core::clock::TimeTweener& tweener) = 0;
};

class IButtonTimeSlotModel : public ITimeSlotModel, public IButtonSlotModel {};

class ButtonSlotModel : public IButtonSlotModel {
public:
    // A shared command stays alive as long as the model does, even if the creation model it came
    // from is gone.
    ButtonSlotModel(SlotSprites sprites, std::shared_ptr<core::IActionCommand> command)
        : _slotClickCommand(std::move(command)), _slotSprites(std::move(sprites)) {}

    // Lends the pointer without ownership; it is valid only while the model holds the command.
    core::IActionCommand* SlotClickCommand() const override { return _slotClickCommand.get(); }
    const SlotSprites& GetSlotSprites() const override { return _slotSprites; }

private:
    std::shared_ptr<core::IActionCommand> _slotClickCommand;
    SlotSprites _slotSprites;
};

/// The timed part shared by both timed models.
template <class TInterface>
class TimedSlotModel : public TInterface, public engine::Owner {
public:
    TimedSlotModel(SlotSprites sprites, float duration, std::shared_ptr<core::clock::Time> startTime)
        : _duration(duration),
          _startTime(startTime ? std::move(startTime) : std::make_shared<core::clock::Time>()),
          _slotSprites(std::move(sprites)) {}

    float Duration() const override { return _duration; }
    const std::shared_ptr<core::clock::Time>& StartTime() const override { return _startTime; }
    engine::Event<double, double>& OnUpdate() override { return _onUpdate; }
    void SubscribeOnTweener(core::clock::TimeTweener& tweener) override {
        // The handler captures this model, so it must not be called after the model is gone. A
        // tick with 40 seconds left and 20 passed goes on as (40, 20).
        tweener.OnUpdate.Subscribe(*this, [this](const core::clock::TimeTweener::TimeTweenerData& data) {
            _onUpdate.Raise(data.LeftTime, data.PassTime);
        });
    }
    const SlotSprites& GetSlotSprites() const override { return _slotSprites; }

private:
    float _duration;
    std::shared_ptr<core::clock::Time> _startTime;
    engine::Event<double, double> _onUpdate;
    SlotSprites _slotSprites;
};

using TimeSlotModel = TimedSlotModel<ITimeSlotModel>;

class ButtonTimeSlotModel : public TimedSlotModel<IButtonTimeSlotModel> {
public:
    ButtonTimeSlotModel(SlotSprites sprites, std::shared_ptr<core::IActionCommand> command, float duration,
                        std::shared_ptr<core::clock::Time> startTime)
        : TimedSlotModel(std::move(sprites), duration, std::move(startTime)), _slotClickCommand(std::move(command)) {}

    core::IActionCommand* SlotClickCommand() const override { return _slotClickCommand.get(); }

private:
    std::shared_ptr<core::IActionCommand> _slotClickCommand;
};

}  // namespace screens::sidepanel
