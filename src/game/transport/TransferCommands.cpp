/*
 * Carries out the stock movements and callbacks tied to a transfer order's cargo. Loading draws on
 * the source's reserve and reports the units again on arrival; unloading turns a booking at the
 * target into stock. Folding checks the other command's type, then builds a new command with the
 * combined amount or callbacks, leaving both originals unchanged.
 */
#include "game/transport/TransferCommands.h"

#include <stdexcept>

#include "engine/runtime/Cast.h"
#include "game/warehouses/IWarehouseService.h"

namespace game::transport {

namespace {

template <class T>
const T& SameKind(const ICommandTransferOrder& other) {
    // The pointer form of the cast yields null on a mismatch, so the caller gets the documented
    // exception instead of std::bad_cast.
    const T* same = dynamic_cast<const T*>(&other);
    if (!same) {
        throw std::invalid_argument("a transfer command folds only with one of its own kind");
    }
    return *same;
}

}  // namespace

void CommandLoadingFromWarehouse::Execute() { _warehouse->SubstractFromReserve(*_resourceConfig, _value); }

void CommandLoadingFromWarehouse::Arrived() { _warehouse->Unloaded(*_resourceConfig, _value); }

std::shared_ptr<ICommandTransferOrder> CommandLoadingFromWarehouse::Reduce(const ICommandTransferOrder& other) const {
    return std::make_shared<CommandLoadingFromWarehouse>(Join(SameKind<CommandLoadingFromWarehouse>(other)));
}

CommandLoadingFromWarehouse CommandLoadingFromWarehouse::Join(const CommandLoadingFromWarehouse& other) const {
    // Only the amount comes from the other command; warehouse and resource stay this one's, so
    // both must already agree. Amounts 2 and 3 give 5.
    return CommandLoadingFromWarehouse(*_warehouse, *_resourceConfig, _value + other._value);
}

int CommandLoadingFromWarehouse::Count() const { return engine::SaturatingCast<int>(_value); }

void CommandUnloadingToWarehouse::Execute() {
    // The booking goes first, so the same units are not booked and stocked at once.
    _warehouse->UnreserveSpaceForDelivery(*_resourceConfig, _value);
    _warehouse->AddToWarehouse(*_resourceConfig, _value);
}

std::shared_ptr<ICommandTransferOrder> CommandUnloadingToWarehouse::Reduce(const ICommandTransferOrder& other) const {
    return std::make_shared<CommandUnloadingToWarehouse>(Join(SameKind<CommandUnloadingToWarehouse>(other)));
}

CommandUnloadingToWarehouse CommandUnloadingToWarehouse::Join(const CommandUnloadingToWarehouse& other) const {
    return CommandUnloadingToWarehouse(*_warehouse, *_resourceConfig, _value + other._value);
}

int CommandUnloadingToWarehouse::Count() const { return engine::SaturatingCast<int>(_value); }

CommandAction::CommandAction(int count, std::function<void()> action) : _countCommands(count) {
    // Calling an empty std::function throws, so it is not stored; the count is kept regardless.
    if (action) {
        _onComplete.push_back(std::move(action));
    }
}

void CommandAction::Execute() {
    const std::vector<std::function<void()>> actions = _onComplete;  // a callback may drop the order holding us
    for (const auto& action : actions) {
        action();
    }
}

std::shared_ptr<ICommandTransferOrder> CommandAction::Reduce(const ICommandTransferOrder& other) const {
    return std::make_shared<CommandAction>(Join(SameKind<CommandAction>(other)));
}

CommandAction CommandAction::Join(const CommandAction& other) const {
    std::vector<std::function<void()>> actions = _onComplete;
    actions.insert(actions.end(), other._onComplete.begin(), other._onComplete.end());
    // Counts add up apart from callbacks: 2 with one callback and 1 with none fold into 3 with
    // one.
    return CommandAction(_countCommands + other._countCommands, std::move(actions));
}

}  // namespace game::transport
