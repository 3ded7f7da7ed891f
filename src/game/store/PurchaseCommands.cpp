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

IncomeMultiplicationPurchaseCommand::IncomeMultiplicationPurchaseCommand(parameters::GlobalParameters& parameters)
    : _parameter(parameters.GetParameter<parameters::IncomeMultiplication>()) {}

void IncomeMultiplicationPurchaseCommand::Execute() { _parameter.SetValue(true); }

void IncomeMultiplicationPurchaseCommand::Undo() { _parameter.SetValue(false); }

void NoAdsPurchaseCommand::Execute() {
    if (_model.IsUnlimited()) {
        return;
    }
    if (_isUnlimited) {
        _model.MakeUnlimited();
        return;
    }
    if (_model.DurationTime() < _duration) {
        _model.ResetTimers();
        _model.SetDuration(_timers.CreateFromNow(_duration), _duration);
    }
}

void NoAdsPurchaseCommand::Undo() { NotImplemented(); }

}  // namespace game::store
