/*
 * Runs the advert-free period and the cooldown as timers, and saves and restores them through a
 * memento. A timer's presence is the state: `IsActive` and `IsInCooldown` just test the pointers.
 * Changes raise `_updated`, which the caretaker answers by storing a fresh backup.
 */
#include "game/ads/NoAdsModel.h"

namespace game::ads {

void NoAdsModel::SetDuration(std::unique_ptr<core::clock::TimeTweener> timer, float duration) {
    _durationTime = duration;
    // Ending the old period raises `_updated` before the new start is recorded; the raise at the
    // end of this method is the one that carries the complete state.
    EndDuration();
    DurationTimer = std::move(timer);
    _duration->SetTimeStart(DurationTimer->StartTime());
    RunDuration();
    _updated.Raise();
}

void NoAdsModel::SetCooldown(std::unique_ptr<core::clock::TimeTweener> timer) {
    EndCooldown();
    CooldownTimer = std::move(timer);
    _cooldown->SetTimeStart(CooldownTimer->StartTime());
    RunCooldown();
    _updated.Raise();
}

void NoAdsModel::MakeUnlimited() {
    _isUnlimited = true;
    _updated.Raise();
}

void NoAdsModel::ResetTimers() {
    EndCooldown();
    EndDuration();
    _updated.Raise();
}

void NoAdsModel::RunCooldown() {
    // Subscribed before `Run`, because a timer whose end has already passed completes during that
    // call.
    CooldownTimer->OnComplete.Subscribe(*this, &NoAdsModel::EndCooldown);
    CooldownTimer->Run();
}

void NoAdsModel::RunDuration() {
    DurationTimer->OnComplete.Subscribe(*this, &NoAdsModel::EndDuration);
    DurationTimer->Run();
}

void NoAdsModel::EndCooldown() {
    // The member is emptied before `Kill`, so the model is already out of cooldown while the timer
    // shuts down. With no timer running, only the raise below remains.
    if (auto timer = std::move(CooldownTimer)) {
        timer->Kill(false);
    }
    _updated.Raise();
}

void NoAdsModel::EndDuration() {
    if (auto timer = std::move(DurationTimer)) {
        timer->Kill(false);
    }
    _updated.Raise();
}

std::shared_ptr<NoAdsModelMemento> NoAdsModel::Backup() const {
    auto memento = std::make_shared<NoAdsModelMemento>();
    // The start records are shared with the memento, not copied, so a later `SetTimeStart` shows
    // in it too.
    memento->Cooldown = _cooldown;
    memento->Duration = _duration;
    memento->IsUnlimited = _isUnlimited;
    memento->DurationTime = _durationTime;
    return memento;
}

void NoAdsModel::Restore(const NoAdsModelMemento& memento) {
    _cooldown = memento.Cooldown;
    _duration = memento.Duration;
    _isUnlimited = memento.IsUnlimited;
    _durationTime = memento.DurationTime;
    // All four values are in place before a timer runs, since one that ends at once raises
    // `_updated`. A cooldown begun 10 s ago has 20 of its 30 s left; one begun 40 s ago ends here.
    if (_cooldown->Started()) {
        CooldownTimer = _timeTweenerFactory.Create(_cooldown->TimeStart(), CooldownTime);
        RunCooldown();
    }
    if (_duration->Started()) {
        DurationTimer = _timeTweenerFactory.Create(_duration->TimeStart(), _durationTime);
        RunDuration();
    }
}

NoAdsModelCaretaker::NoAdsModelCaretaker(INoAdsModel& noAdsModel,
                                         core::storage::IDataStorageService& dataStorageService)
    : _noAdsModel(noAdsModel), _dataStorageService(dataStorageService) {
    std::shared_ptr<NoAdsModelMemento> memento = _dataStorageService.GetData<NoAdsModelMemento>(Key);
    // Without a stored record the model starts from a default memento. Subscribing comes after
    // this, so raises during the restore do not write the record back.
    _noAdsModel.Restore(memento ? *memento : NoAdsModelMemento());
    _noAdsModel.Updated().Subscribe(*this, &NoAdsModelCaretaker::Backup);
}

void NoAdsModelCaretaker::Backup() {
    _dataStorageService.SetData<NoAdsModelMemento>(Key, _noAdsModel.Backup(), core::storage::SaveMode::Save);
}

}  // namespace game::ads
