/*
 * Carries out store grants by changing the wallet, the shared parameters, the preferences or the
 * advert-free model. `Execute` applies a grant without looking at any price. Where `WouldGrant` is
 * overridden it repeats the conditions under which `Execute` has something to give, so the two
 * must be changed together. `Undo` either takes back what it may or throws `std::logic_error`.
 */
#include "game/store/PurchaseCommands.h"

#include <stdexcept>

namespace game::store {

namespace {

[[noreturn]] void NotImplemented() { throw std::logic_error("This grant cannot be taken back"); }

}  // namespace

void ResourcePurchaseCommand::Execute() { _wallet.Add(_resource, _value, "shop", "resource-purchase"); }

void ResourcePurchaseCommand::Undo() { _wallet.Substract(_resource, _value, "unknown", "unknown"); }

IncreaseSoftRewardsForOrdersPurchaseCommand::IncreaseSoftRewardsForOrdersPurchaseCommand(
    parameters::GlobalParameters& parameters)
    : _parameter(parameters.GetParameter<parameters::IncreaseSoftRewardsForOrders>()) {}

void IncreaseSoftRewardsForOrdersPurchaseCommand::Execute() { _parameter.SetValue(true); }

void IncreaseSoftRewardsForOrdersPurchaseCommand::Undo() { NotImplemented(); }

void TimeMachinePurchaseCommand::Execute() {
    const double income = _calculator.CalculateIncomeInHours(_minutes);
    _wallet.Add("resources/soft", income, "booster", "time-machine");
    _effects.BoomCoin("resources/soft");
}

void TimeMachinePurchaseCommand::Undo() { NotImplemented(); }

void OfflineTimeLimitPurchaseCommand::Execute() {
    const double max = _limitService.GetMaxOfflineTimeSeconds();
    const double raised = _limit.GetValue() + _duration;
    // With a limit of 7200, a duration of 3600 and a maximum of 9000, the sum 10800 is not below
    // the maximum, so 9000 is stored.
    _limit.SetValue(raised < max ? raised : max);
}

void OfflineTimeLimitPurchaseCommand::Undo() { NotImplemented(); }

bool OfflineTimeLimitPurchaseCommand::WouldGrant() const {
    return _duration > 0 && _limit.GetValue() < _limitService.GetMaxOfflineTimeSeconds();
}

IncomeMultiplicationPurchaseCommand::IncomeMultiplicationPurchaseCommand(parameters::GlobalParameters& parameters,
                                                                         engine::IPreferences& preferences)
    : _parameter(parameters.GetParameter<parameters::IncomeMultiplication>()), _preferences(preferences) {}

void IncomeMultiplicationPurchaseCommand::Execute() {
    // The mark is stored before the switch, so a doubling turned on by a purchase is already kept
    // from `Undo`. Without `_bought`, an earlier mark stays as it is.
    if (_bought) {
        _preferences.SetInt(BoughtKey, 1);
    }
    _parameter.SetValue(true);
}

bool IncomeMultiplicationPurchaseCommand::WouldGrant() const {
    // A campaign may already have the doubling on; a purchase still gives something then, namely
    // the lasting mark.
    return !_parameter.GetValue() || (_bought && _preferences.GetInt(BoughtKey, 0) != 1);
}

void IncomeMultiplicationPurchaseCommand::Undo() {
    // Nothing to take back when it is off; a bought doubling stays.
    if (!_parameter.GetValue() || _preferences.GetInt(BoughtKey, 0) == 1) {
        return;
    }
    _parameter.SetValue(false);
}

bool NoAdsPurchaseCommand::WouldGrant() const {
    if (_model.IsUnlimited()) {
        return false;
    }
    // Whole lengths are compared, not the time left: while a period of 600 runs, another of 600
    // gives nothing and one of 3600 does.
    return _isUnlimited || !_model.IsActive() || _model.DurationTime() < _duration;
}

void NoAdsPurchaseCommand::Execute() {
    if (_model.IsUnlimited()) {
        return;
    }
    if (_isUnlimited) {
        _model.MakeUnlimited();
        return;
    }
    // The last period's length counts only while that period runs: once it has ended, any period starts anew.
    if (!_model.IsActive() || _model.DurationTime() < _duration) {
        // The new period counts from now; what was left of a shorter one is not added.
        _model.ResetTimers();
        _model.SetDuration(_timers.CreateFromNow(_duration), _duration);
    }
}

void NoAdsPurchaseCommand::Undo() { NotImplemented(); }

}  // namespace game::store
