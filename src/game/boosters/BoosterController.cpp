/*
 * Carries out a booster's status moves and keeps its record in step with them. A move changes the
 * model first, then raises its event if it has one, and saves last, so the record takes the status
 * that stands once the listeners are done. Loading goes through the same moves, which means that a
 * restore also writes the record.
 */
#include "game/boosters/BoosterController.h"

#include <stdexcept>

namespace game::boosters {

void BoosterCaretaker::Restore(core::IOriginator<BoosterMemento>& originator, const std::string& key) {
    std::shared_ptr<BoosterMemento> memento = _dataStorageService.GetData<BoosterMemento>(key);
    originator.Restore(memento ? memento : std::make_shared<BoosterMemento>());
}

void BoosterCaretaker::Backup(core::IOriginator<BoosterMemento>& originator, const std::string& key) {
    _dataStorageService.SetData<BoosterMemento>(key, originator.Backup(), core::storage::SaveMode::Save);
}

BoosterController::BoosterController(IBoosterModel& boosterModel, BoosterCaretaker& caretaker)
    : _boosterModel(boosterModel), _caretaker(caretaker) {
    _caretaker.Restore(*this, _boosterModel.Metadata().Key);
}

void BoosterController::Boost() {
    // No Update here: a new roll would replace the reward the player was offered.
    _boosterModel.OnBoost();
    _onGoBoost.Raise();
    Save();
}

void BoosterController::UndoBoost() {
    // Only the effect is undone; the status stays Boost until another move changes it.
    _boosterModel.OnUndoBoost();
    // A new empty start rather than the old one emptied in place: the ended timer still holds that one.
    _wait->SetTimeStart(std::make_shared<core::clock::Time>());
    Save();
}

void BoosterController::GoCooldown() {
    // Rolled before the status is set, because listeners of the status may read the new values.
    _boosterModel.Update();
    _boosterModel.Cooldown();
    _onGoCooldown.Raise();
    Save();
}

void BoosterController::GoPending() {
    _boosterModel.Update();
    _boosterModel.Pending();
    Save();
}

void BoosterController::GoAvailable() {
    _boosterModel.Update();
    _boosterModel.Available();
    _onGoAvailable.Raise();
    Save();
}

void BoosterController::UpdateTimeStart(const std::shared_ptr<core::clock::Time>& time) {
    // Stores a copy, so later changes to the caller's object do not reach the record.
    _wait->SetTimeStart(time ? std::make_shared<core::clock::Time>(*time) : nullptr);
    Save();
}

void BoosterController::ReleaseAvailability() {
    if (_holds == 0) {
        return;
    }
    // With two holds the first release goes from 2 to 1 silently and the second reaches 0 and
    // raises the event.
    if (--_holds == 0) {
        _onAvailabilityReleased.Raise();
    }
}

std::shared_ptr<BoosterMemento> BoosterController::Backup() {
    auto memento = std::make_shared<BoosterMemento>();
    memento->BoostWait = _wait;
    memento->CurrentStatus = _boosterModel.CurrentStatus().Value();
    return memento;
}

void BoosterController::Restore(const std::shared_ptr<BoosterMemento>& data) {
    // Must come before the replay: each move saves `_wait`, and an empty one would overwrite the
    // stored start.
    _wait = data->BoostWait ? data->BoostWait : std::make_shared<core::clock::Wait>();
    switch (data->CurrentStatus) {
        case BoosterStatus::Cooldown:
            GoCooldown();
            return;
        case BoosterStatus::Pending:
            GoPending();
            return;
        case BoosterStatus::Available:
            GoAvailable();
            return;
        case BoosterStatus::Boost:
            Boost();
            return;
    }
    // A status no build writes (a damaged or edited record) starts the booster as a new one: its cooldown.
    GoCooldown();
}

}  // namespace game::boosters
