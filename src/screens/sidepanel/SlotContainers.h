#pragma once

#include <memory>

#include "core/KeyHolder.h"
#include "screens/sidepanel/SlotControllers.h"
#include "screens/sidepanel/SlotCreationModels.h"
#include "screens/sidepanel/SlotModels.h"

namespace screens::sidepanel {

/// A slot's view as the slot keeps it: the timed ones stop listening to their model when the slot goes.
class ISlotViewHandle {
public:
    virtual ~ISlotViewHandle() = default;
    virtual void Dispose() {}
};

/// One slot's parts, held together for its life and handed to each other: its key, the creation model it came
/// from, its model, its controller and, once built, its view. Each kind has its own exact class, which says its
/// `Kind()`. Removing the slot destroys this object and everything in it, its timer included.
class SlotContainer {
public:
    virtual ~SlotContainer() = default;

    virtual SlotKind Kind() const = 0;
    /// The controller that counts the slot's time down; null for a slot that counts none.
    virtual ITimeSlotController* TimeController() { return nullptr; }

    const core::KeyHolder& KeyHolder() const { return _keyHolder; }
    const ISlotCreationModel& CreationModel() const { return *_creationModel; }
    ISlotViewHandle* View() const { return _view; }
    void SetView(ISlotViewHandle* view) { _view = view; }

protected:
    explicit SlotContainer(std::shared_ptr<ISlotCreationModel> creationModel)
        : _keyHolder(creationModel->GetSlotKeyHolder()), _creationModel(std::move(creationModel)) {}

private:
    core::KeyHolder _keyHolder;
    std::shared_ptr<ISlotCreationModel> _creationModel;
    ISlotViewHandle* _view = nullptr;
};

class ButtonSlotContainer final : public SlotContainer {
public:
    ButtonSlotContainer(std::shared_ptr<ISlotCreationModel> creationModel, const ButtonSlotCreationModel& values)
        : SlotContainer(std::move(creationModel)),
          _model(values.GetSlotSprites(), values.OnClickCommand),
          _controller(_model) {}

    SlotKind Kind() const override { return SlotKind::Button; }
    IButtonSlotModel& SlotModel() { return _model; }
    IButtonSlotController& ButtonSlotController() { return _controller; }

private:
    ButtonSlotModel _model;
    sidepanel::ButtonSlotController _controller;
};

class TimeSlotContainer final : public SlotContainer {
public:
    TimeSlotContainer(std::shared_ptr<ISlotCreationModel> creationModel, const TimeSlotCreationModel& values,
                      core::clock::TimeTweenerFactory& factory)
        : SlotContainer(std::move(creationModel)),
          _model(values.GetSlotSprites(), values.Duration, values.StartTime),
          _controller(_model, factory) {}

    SlotKind Kind() const override { return SlotKind::Time; }
    ITimeSlotController* TimeController() override { return &_controller; }
    ITimeSlotModel& Model() { return _model; }
    ITimeSlotController& Controller() { return _controller; }

private:
    TimeSlotModel _model;
    TimeSlotController _controller;
};

class ButtonTimeSlotContainer final : public SlotContainer {
public:
    ButtonTimeSlotContainer(std::shared_ptr<ISlotCreationModel> creationModel,
                            const ButtonTimeSlotCreationModel& values, core::clock::TimeTweenerFactory& factory)
        : SlotContainer(std::move(creationModel)),
          _model(values.GetSlotSprites(), values.OnClickCommand, values.Duration, values.StartTime),
          _controller(_model, factory) {}

    SlotKind Kind() const override { return SlotKind::ButtonTime; }
    ITimeSlotController* TimeController() override { return &_controller; }
    IButtonTimeSlotModel& ButtonTimeSlotModel() { return _model; }
    ButtonTimeSlotController& Controller() { return _controller; }

private:
    sidepanel::ButtonTimeSlotModel _model;
    ButtonTimeSlotController _controller;
};

}  // namespace screens::sidepanel
