#pragma once

#include <memory>
#include <string>

#include "core/IOriginator.h"
#include "core/clock/Time.h"
#include "core/storage/IDataStorageService.h"
#include "engine/container/Inject.h"
#include "game/boosters/BoosterModel.h"

namespace game::boosters {

/// A booster's stored record: the start of the long boost running (empty when none) and the status.
class BoosterMemento : public core::storage::Data {
public:
    std::shared_ptr<core::clock::Wait> BoostWait = std::make_shared<core::clock::Wait>();
    BoosterStatus CurrentStatus = BoosterStatus::Cooldown;

    void Describe(engine::Fields& f) override {
        if (!BoostWait) {
            BoostWait = std::make_shared<core::clock::Wait>();
        }
        f("BoostWait", *BoostWait);
        f("CurrentStatus", CurrentStatus);
    }
};

/// Reads and writes a booster's record; a missing one reads as a fresh Cooldown.
class BoosterCaretaker {
public:
    ENGINE_INJECT(BoosterCaretaker(core::storage::IDataStorageService& dataStorageService))
        : _dataStorageService(dataStorageService) {}

    void Restore(core::IOriginator<BoosterMemento>& originator, const std::string& key);
    void Backup(core::IOriginator<BoosterMemento>& originator, const std::string& key);

private:
    core::storage::IDataStorageService& _dataStorageService;
};

/// What the states, the views, the popup and the runner do with a booster.
class IBoosterController {
public:
    virtual ~IBoosterController() = default;

    virtual const Conditions& AppearingConditions() const = 0;
    /// The start of the long boost, as the booster record holds it; empty when none runs.
    virtual std::shared_ptr<core::clock::Time> TimeStart() const = 0;
    virtual engine::Event<>& OnGoCooldown() = 0;
    virtual engine::Event<>& OnGoBoost() = 0;
    virtual engine::Event<>& OnGoAvailable() = 0;
    virtual void Boost() = 0;
    virtual void UndoBoost() = 0;
    virtual const BoosterMetadata& GetMetadata() const = 0;
    virtual std::string GetRewardString() const = 0;
    virtual double GetDuration() const = 0;
    virtual void GoCooldown() = 0;
    virtual void GoPending() = 0;
    virtual void GoAvailable() = 0;
    virtual void UpdateTimeStart(const std::shared_ptr<core::clock::Time>& time) = 0;
    virtual BoosterStatus Status() const = 0;
    /// Raised on every status assignment.
    virtual engine::Event<BoosterStatus>& OnStatusUpdate() = 0;

    /// An offer's advert is on screen: the offer does not lapse meanwhile. Every hold is released once.
    virtual void HoldAvailability() = 0;
    virtual void ReleaseAvailability() = 0;
    virtual bool IsAvailabilityHeld() const = 0;
    /// Raised when the last hold is released.
    virtual engine::Event<>& OnAvailabilityReleased() = 0;
};

/// Moves a booster's model from status to status and saves its record after each move. It is unguarded: the
/// restore and the states call it whatever the status; the popup and the advert check that the offer stands.
/// Built, it restores the saved record at once by replaying its status.
class BoosterController : public IBoosterController, public core::IOriginator<BoosterMemento>, public engine::Owner {
public:
    ENGINE_INJECT(BoosterController(IBoosterModel& boosterModel, BoosterCaretaker& caretaker));

    const Conditions& AppearingConditions() const override { return _boosterModel.AppearingConditions(); }
    std::shared_ptr<core::clock::Time> TimeStart() const override { return _wait->TimeStart(); }
    engine::Event<>& OnGoCooldown() override { return _onGoCooldown; }
    engine::Event<>& OnGoBoost() override { return _onGoBoost; }
    engine::Event<>& OnGoAvailable() override { return _onGoAvailable; }
    void Boost() override;
    void UndoBoost() override;
    const BoosterMetadata& GetMetadata() const override { return _boosterModel.Metadata(); }
    std::string GetRewardString() const override { return _boosterModel.RewardString(); }
    double GetDuration() const override { return _boosterModel.Duration(); }
    void GoCooldown() override;
    void GoPending() override;
    void GoAvailable() override;
    void UpdateTimeStart(const std::shared_ptr<core::clock::Time>& time) override;
    BoosterStatus Status() const override { return _boosterModel.CurrentStatus().Value(); }
    engine::Event<BoosterStatus>& OnStatusUpdate() override { return _boosterModel.CurrentStatus().OnUpdate; }

    void HoldAvailability() override { ++_holds; }
    void ReleaseAvailability() override;
    bool IsAvailabilityHeld() const override { return _holds > 0; }
    engine::Event<>& OnAvailabilityReleased() override { return _onAvailabilityReleased; }

    std::shared_ptr<BoosterMemento> Backup() override;
    void Restore(const std::shared_ptr<BoosterMemento>& data) override;

private:
    void Save() { _caretaker.Backup(*this, _boosterModel.Metadata().Key); }

    IBoosterModel& _boosterModel;
    engine::Event<> _onGoCooldown;
    engine::Event<> _onGoBoost;
    engine::Event<> _onGoAvailable;
    std::shared_ptr<core::clock::Wait> _wait = std::make_shared<core::clock::Wait>();
    BoosterCaretaker& _caretaker;
    int _holds = 0;
    engine::Event<> _onAvailabilityReleased;
};

}  // namespace game::boosters
