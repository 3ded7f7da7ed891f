#pragma once

#include <vector>

#include "game/transport/ITransferOrder.h"

namespace game::transport {

/// The transfer order every producer makes: one unit when made, more once others are joined into it. It compares by
/// its way and goods only, never by its count or priority, so whoever must take one particular order out of a list
/// takes it by position.
class TransferOrder : public ITransferOrder {
public:
    TransferOrder(std::shared_ptr<IDestination> from, std::shared_ptr<IDestination> to,
                  const core::resources::IResourceConfig& resourceConfig, int priority);

    const IDestination& DestinationFrom() const override { return *_from; }
    const IDestination& DestinationTo() const override { return *_to; }
    const core::resources::IResourceConfig& ResourceConfig() const override { return *_resourceConfig; }
    int Priority() const override { return _priority; }

    void AddCompleteLoadingCommand(std::shared_ptr<ICommandTransferOrder> command) { _loading = std::move(command); }
    void AddCompleteUnloadingCommand(std::shared_ptr<ICommandTransferOrder> command) {
        _unloading = std::move(command);
    }

    void CompleteOrder() override;
    void CompleteLoadingResourceOrder() override;
    void CompleteUnloadingResourceOrder() override;

    bool IsCompleteAnimateUnload() const override { return _isCompleteAnimateUnload; }
    void SetCompleteAnimateUnload(bool value) override { _isCompleteAnimateUnload = value; }

    const std::shared_ptr<ICommandTransferOrder>& CommandLoadingResourceCommand() const override { return _loading; }
    const std::shared_ptr<ICommandTransferOrder>& CommandUnloadingResourceCommand() const override {
        return _unloading;
    }

    ITransferOrder& JoinOrder(const ITransferOrder& other) override;
    int Count() const override { return _count; }
    bool SameRoute(const ITransferOrder& other) const override;

    /// Raises `OnDestroyOrder`.
    void Dispose() override;

private:
    std::shared_ptr<IDestination> _from;
    std::shared_ptr<IDestination> _to;
    int _priority;
    const core::resources::IResourceConfig* _resourceConfig;
    std::shared_ptr<ICommandTransferOrder> _loading;
    std::shared_ptr<ICommandTransferOrder> _unloading;
    int _count = 1;
    bool _isCompleteAnimateUnload = false;
};

/// Joins a batch into its first order, which carries every unit of the batch from then on. The batch holds at
/// least one order; an empty one throws `std::invalid_argument`.
TransferOrderPtr Reduce(const std::vector<TransferOrderPtr>& orders);

}  // namespace game::transport
