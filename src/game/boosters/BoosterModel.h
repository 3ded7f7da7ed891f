#pragma once

#include <string>

#include "core/values/ActionValue.h"
#include "game/boosters/BoosterConfig.h"
#include "game/boosters/ConditionCheckers.h"

namespace game::boosters {

/// What every booster is: its metadata, its appearing conditions, its length, its status and the one before, and
/// the effect of its kind. Each status operation first copies the status into `PreviousStatus`, so a listener of
/// `CurrentStatus` sees the status left there; both raise their updates even when nothing changes.
class IBoosterModel {
public:
    virtual ~IBoosterModel() = default;

    /// The text of the offer popup.
    virtual std::string RewardString() const = 0;
    virtual const Conditions& AppearingConditions() const = 0;
    virtual const BoosterMetadata& Metadata() const = 0;
    virtual double Duration() const = 0;
    virtual void SetDuration(double duration) = 0;
    virtual core::values::ActionValue<BoosterStatus>& CurrentStatus() = 0;
    virtual core::values::ActionValue<BoosterStatus>& PreviousStatus() = 0;
    virtual void OnBoost() = 0;
    /// Rolls the kind's offer values again.
    virtual void Update() = 0;
    virtual void Cooldown() = 0;
    virtual void Pending() = 0;
    virtual void Available() = 0;
    virtual void OnUndoBoost() = 0;
};

class BoosterModel : public IBoosterModel {
public:
    BoosterModel(const BoosterConfig& boosterConfig, Conditions appearingConditions)
        : _appearingConditions(std::move(appearingConditions)),
          _metadata(boosterConfig.Metadata()),
          _duration(boosterConfig.Metadata().Duration) {}

    const Conditions& AppearingConditions() const override { return _appearingConditions; }
    const BoosterMetadata& Metadata() const override { return _metadata; }
    double Duration() const override { return _duration; }
    void SetDuration(double duration) override { _duration = duration; }
    core::values::ActionValue<BoosterStatus>& CurrentStatus() override { return _currentStatus; }
    core::values::ActionValue<BoosterStatus>& PreviousStatus() override { return _previousStatus; }

    void OnBoost() override {
        SetStatus(BoosterStatus::Boost);
        BoostAction();
    }
    void Cooldown() override { SetStatus(BoosterStatus::Cooldown); }
    void Pending() override { SetStatus(BoosterStatus::Pending); }
    void Available() override { SetStatus(BoosterStatus::Available); }
    void OnUndoBoost() override { UndoBoostAction(); }

protected:
    virtual void BoostAction() = 0;
    virtual void UndoBoostAction() = 0;

private:
    void SetStatus(BoosterStatus status) {
        _previousStatus.SetValue(_currentStatus.Value());
        _currentStatus.SetValue(status);
    }

    Conditions _appearingConditions;
    BoosterMetadata _metadata;
    double _duration;
    core::values::ActionValue<BoosterStatus> _currentStatus{BoosterStatus::Cooldown};
    core::values::ActionValue<BoosterStatus> _previousStatus{BoosterStatus::Cooldown};
};

}  // namespace game::boosters
