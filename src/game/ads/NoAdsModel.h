#pragma once

#include <memory>

#include "core/clock/Time.h"
#include "core/clock/TimeTweener.h"
#include "core/storage/IDataStorageService.h"
#include "engine/container/Inject.h"

namespace game::ads {

/// The stored advert-free state: when the last cooldown and the last period began, whether it is unlimited, and
/// how long the last period lasts. Only starts are stored, so timers go on running while the game is closed.
class NoAdsModelMemento : public core::storage::Data {
public:
    NoAdsModelMemento()
        : Cooldown(std::make_shared<core::clock::Wait>()), Duration(std::make_shared<core::clock::Wait>()) {}

    std::shared_ptr<core::clock::Wait> Cooldown;
    std::shared_ptr<core::clock::Wait> Duration;
    bool IsUnlimited = false;
    float DurationTime = 0;

    void Describe(engine::Fields& f) override {
        f("Cooldown", *Cooldown);
        f("Duration", *Duration);
        f("IsUnlimited", IsUnlimited);
        f("DurationTime", DurationTime);
    }
};

/// The advert-free state, unlimited or for a period, with a cooldown after each skip it grants.
class INoAdsModel {
public:
    virtual ~INoAdsModel() = default;
    virtual bool IsUnlimited() const = 0;
    virtual float DurationTime() const = 0;
    virtual void SetCooldown(std::unique_ptr<core::clock::TimeTweener> timer) = 0;
    virtual void SetDuration(std::unique_ptr<core::clock::TimeTweener> timer, float duration) = 0;
    virtual void MakeUnlimited() = 0;
    virtual bool IsInCooldown() const = 0;
    virtual bool IsActive() const = 0;
    virtual void ResetTimers() = 0;
    /// Raised on every change.
    virtual engine::Event<>& Updated() = 0;

    virtual std::shared_ptr<NoAdsModelMemento> Backup() const = 0;
    virtual void Restore(const NoAdsModelMemento& memento) = 0;
};

/// Lets the player skip rewarded adverts while it is on. A period runs on the wall clock from its grant; after each
/// skip it grants, adverts come back for `CooldownTime` seconds. Both timers are rebuilt from their saved starts, and
/// one whose end has passed ends while it is restored.
class NoAdsModel : public core::storage::Data, public INoAdsModel, public engine::Owner {
public:
    static constexpr int CooldownTime = 30;

    ENGINE_INJECT(NoAdsModel(core::clock::TimeTweenerFactory& timeTweenerFactory))
        : _timeTweenerFactory(timeTweenerFactory) {}

    bool IsUnlimited() const override { return _isUnlimited; }
    float DurationTime() const override { return _durationTime; }
    void SetCooldown(std::unique_ptr<core::clock::TimeTweener> timer) override;
    void SetDuration(std::unique_ptr<core::clock::TimeTweener> timer, float duration) override;
    void MakeUnlimited() override;
    bool IsInCooldown() const override { return CooldownTimer != nullptr; }
    bool IsActive() const override { return DurationTimer != nullptr; }
    void ResetTimers() override;
    engine::Event<>& Updated() override { return _updated; }

    std::shared_ptr<NoAdsModelMemento> Backup() const override;
    void Restore(const NoAdsModelMemento& memento) override;

    std::unique_ptr<core::clock::TimeTweener> CooldownTimer;
    std::unique_ptr<core::clock::TimeTweener> DurationTimer;

private:
    void EndCooldown();
    void EndDuration();
    void RunCooldown();
    void RunDuration();

    engine::Event<> _updated;
    float _durationTime = 0;
    bool _isUnlimited = false;
    std::shared_ptr<core::clock::Wait> _cooldown = std::make_shared<core::clock::Wait>();
    std::shared_ptr<core::clock::Wait> _duration = std::make_shared<core::clock::Wait>();
    core::clock::TimeTweenerFactory& _timeTweenerFactory;
};

/// Restores the advert-free state at start and saves it under "models/no-ads" on every change.
class NoAdsModelCaretaker : public engine::Owner {
public:
    static constexpr const char* Key = "models/no-ads";

    ENGINE_INJECT(NoAdsModelCaretaker(INoAdsModel& noAdsModel, core::storage::IDataStorageService& dataStorageService));

    void Backup();

private:
    INoAdsModel& _noAdsModel;
    core::storage::IDataStorageService& _dataStorageService;
};

}  // namespace game::ads
