#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/resources/ResourceConfig.h"
#include "engine/runtime/Owner.h"

namespace game::warehouses {
class IWarehouseService;
}

namespace game::transport {

/// What a transfer order does when its cargo is loaded or unloaded. Commands of one batch fold into one by
/// `Reduce`, so a carrier moves the whole batch with a single command; a command folds only with one of its own kind.
class ICommandTransferOrder {
public:
    virtual ~ICommandTransferOrder() = default;
    virtual void Execute() = 0;
    /// A new command worth both; throws `std::invalid_argument` for a command of another kind.
    virtual std::shared_ptr<ICommandTransferOrder> Reduce(const ICommandTransferOrder& other) const = 0;
    virtual int Count() const = 0;
    /// The cargo this command loaded has been unloaded at the far end.
    virtual void Arrived() {}
};

/// Takes units out of a stock point's reserve: the goods leave the source when the carrier loads them, and stop
/// being the source's when they arrive.
class CommandLoadingFromWarehouse : public ICommandTransferOrder {
public:
    CommandLoadingFromWarehouse(warehouses::IWarehouseService& warehouse,
                                const core::resources::IResourceConfig& resource, double value)
        : _warehouse(&warehouse), _resourceConfig(&resource), _value(value) {}

    void Execute() override;
    std::shared_ptr<ICommandTransferOrder> Reduce(const ICommandTransferOrder& other) const override;
    CommandLoadingFromWarehouse Join(const CommandLoadingFromWarehouse& other) const;
    int Count() const override;
    void Arrived() override;
    double Value() const { return _value; }

private:
    warehouses::IWarehouseService* _warehouse;
    const core::resources::IResourceConfig* _resourceConfig;
    double _value;
};

/// Releases the space booked at the target and puts the units into its stock: the goods arrive.
class CommandUnloadingToWarehouse : public ICommandTransferOrder {
public:
    CommandUnloadingToWarehouse(warehouses::IWarehouseService& warehouse,
                                const core::resources::IResourceConfig& resource, double value)
        : _warehouse(&warehouse), _resourceConfig(&resource), _value(value) {}

    void Execute() override;
    std::shared_ptr<ICommandTransferOrder> Reduce(const ICommandTransferOrder& other) const override;
    CommandUnloadingToWarehouse Join(const CommandUnloadingToWarehouse& other) const;
    int Count() const override;
    double Value() const { return _value; }

private:
    warehouses::IWarehouseService* _warehouse;
    const core::resources::IResourceConfig* _resourceConfig;
    double _value;
};

/// Runs callbacks: how the truck loading and the winery learn that their cargo moved. A folded command runs the
/// callbacks of both, the first command's before the second's.
class CommandAction : public ICommandTransferOrder {
public:
    explicit CommandAction(std::function<void()> action) : CommandAction(1, std::move(action)) {}
    CommandAction(int count, std::function<void()> action);

    void Execute() override;
    std::shared_ptr<ICommandTransferOrder> Reduce(const ICommandTransferOrder& other) const override;
    CommandAction Join(const CommandAction& other) const;
    int Count() const override { return _countCommands; }

private:
    CommandAction(int count, std::vector<std::function<void()>> actions)
        : _countCommands(count), _onComplete(std::move(actions)) {}

    int _countCommands;
    std::vector<std::function<void()>> _onComplete;
};

}  // namespace game::transport
