/*
 * Creates side panel slots and ties their timers to the registry. AddSlot and ReplaceSlotWithNew
 * ask the factory for a container of the model's kind, hand its ownership to the registry and,
 * once it is accepted, pass it to RunTimer. When the timer expires, the slot is removed by key,
 * provided the key still leads to it.
 */
#include "screens/sidepanel/DynamicPanelController.h"

#include <optional>
#include <stdexcept>

#include "core/KeyHolder.h"

namespace screens::sidepanel {

std::unique_ptr<SlotContainer> SlotFactory::CreateSlotContainer(
    const std::shared_ptr<ISlotCreationModel>& creationModel) {
    // A null model is turned into an empty kind, so the one test below covers both cases.
    const std::optional<SlotKind> kind = creationModel ? creationModel->Kind() : std::nullopt;
    if (!kind) {
        throw std::out_of_range("creationModel");
    }
    // A model of a kind is of that kind's class, or derived from it: the kinds' models keep their `Kind()`.
    switch (*kind) {
        case SlotKind::Button:
            return std::make_unique<ButtonSlotContainer>(creationModel,
                                                         static_cast<const ButtonSlotCreationModel&>(*creationModel));
        case SlotKind::Time:
            return std::make_unique<TimeSlotContainer>(
                creationModel, static_cast<const TimeSlotCreationModel&>(*creationModel), _timeTweenerFactory);
        case SlotKind::ButtonTime:
            return std::make_unique<ButtonTimeSlotContainer>(
                creationModel, static_cast<const ButtonTimeSlotCreationModel&>(*creationModel), _timeTweenerFactory);
    }
    // Reached when the kind holds a value outside the enumerators handled above.
    throw std::out_of_range("creationModel");
}

void DynamicPanelController::AddSlot(const core::IKeyHolder& keyHolder,
                                     std::shared_ptr<ISlotCreationModel> creationModel) {
    // Asked before the factory is called, so a taken key costs no construction.
    if (_model.HasSlot(keyHolder)) {
        return;
    }
    const std::string key = keyHolder.GetKey();
    std::unique_ptr<SlotContainer> slot = _slotFactory.CreateSlotContainer(creationModel);
    // Taken before the pointer is moved away. The registry destroys a slot it refuses, so the
    // reference may be used only after a true result.
    SlotContainer& made = *slot;
    if (_model.AddSlot(core::KeyHolder(key), std::move(slot))) {
        RunTimer(key, made);
    }
}

void DynamicPanelController::ReplaceSlotWithNew(const core::IKeyHolder& from, const core::IKeyHolder& to,
                                                std::shared_ptr<ISlotCreationModel> creationModel) {
    if (!_model.HasSlot(from)) {
        return;
    }
    const std::string key = to.GetKey();
    std::unique_ptr<SlotContainer> slot = _slotFactory.CreateSlotContainer(creationModel);
    SlotContainer& made = *slot;
    // False when `to` is taken, which includes `from` and `to` being the same key: the old slot is
    // still there, so the new one is dropped and the old one stays.
    if (_model.ReplaceSlot(from, core::KeyHolder(key), std::move(slot))) {
        RunTimer(key, made);
    }
}

void DynamicPanelController::RunTimer(const std::string& key, SlotContainer& slot) {
    ITimeSlotController* controller = slot.TimeController();
    if (controller == nullptr) {
        // A slot without a time controller has nothing to count and stays until it is destroyed or
        // replaced.
        return;
    }
    SlotContainer* expected = &slot;
    // Subscribed before Run, so an expiry raised during that call is not missed. The handler keeps
    // its own copy of the key, and compares `expected` without dereferencing it.
    controller->OnTimerExpired().Subscribe(*this, [this, key, expected] {
        if (_model.FindSlot(key) == expected) {
            _model.DestroySlot(core::KeyHolder(key));
        }
    });
    controller->Run();
}

}  // namespace screens::sidepanel
