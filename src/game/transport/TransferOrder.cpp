/*
 * Takes an order through loading and unloading and merges batches of orders into one. At each
 * stage the event is raised first and the stage's command, if set, runs after it. Joining adds the
 * counts and folds the two commands, so a merged order still runs each stage once.
 */
#include "game/transport/TransferOrder.h"

#include <stdexcept>

namespace game::transport {

namespace {

std::shared_ptr<ICommandTransferOrder> Fold(const std::shared_ptr<ICommandTransferOrder>& own,
                                            const std::shared_ptr<ICommandTransferOrder>& other) {
    // With one side missing, the other command is returned itself, not a copy, so both orders may
    // then share it.
    if (!own) {
        return other;
    }
    if (!other) {
        return own;
    }
    return own->Reduce(*other);
}

}  // namespace

TransferOrder::TransferOrder(std::shared_ptr<IDestination> from, std::shared_ptr<IDestination> to,
                             const core::resources::IResourceConfig& resourceConfig, int priority)
    : _from(std::move(from)), _to(std::move(to)), _priority(priority), _resourceConfig(&resourceConfig) {}

void TransferOrder::CompleteOrder() { OnCompleteOrder.Raise(*this); }

void TransferOrder::CompleteLoadingResourceOrder() {
    OnCompleteLoadingResources.Raise(*this);
    // The local copy keeps the command alive while it runs, even if the order's own pointer is
    // replaced meanwhile.
    if (const auto command = _loading) {
        command->Execute();
    }
}

void TransferOrder::CompleteUnloadingResourceOrder() {
    OnCompleteUnloadingResources.Raise(*this);
    if (const auto command = _unloading) {
        command->Execute();
    }
    // The loading command hears of the arrival only after the unloading command has run.
    if (const auto command = _loading) {
        command->Arrived();
    }
}

ITransferOrder& TransferOrder::JoinOrder(const ITransferOrder& other) {
    _count += other.Count();
    _loading = Fold(_loading, other.CommandLoadingResourceCommand());
    _unloading = Fold(_unloading, other.CommandUnloadingResourceCommand());
    return *this;
}

bool TransferOrder::SameRoute(const ITransferOrder& other) const {
    // Triggers compare by address, so two ends without a trigger also match.
    return DestinationFrom().Trigger() == other.DestinationFrom().Trigger() &&
           DestinationTo().Trigger() == other.DestinationTo().Trigger() &&
           ResourceConfig().GetKey() == other.ResourceConfig().GetKey();
}

void TransferOrder::Dispose() { OnDestroyOrder.Raise(*this); }

TransferOrderPtr Reduce(const std::vector<TransferOrderPtr>& orders) {
    if (orders.empty()) {
        throw std::invalid_argument("an empty batch of transfer orders cannot be joined");
    }
    // Starts at 1 because the first order is the target: three orders of one unit leave it with a
    // count of 3.
    for (std::size_t i = 1; i < orders.size(); ++i) {
        orders[0]->JoinOrder(*orders[i]);
    }
    return orders[0];
}

}  // namespace game::transport
