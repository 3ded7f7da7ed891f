#pragma once

#include <memory>

#include "core/resources/ResourceConfig.h"
#include "engine/container/Container.h"
#include "engine/runtime/Event.h"
#include "game/transport/IDestination.h"
#include "game/transport/TransferCommands.h"

namespace game::transport {

class ITransferOrder;
using TransferOrderPtr = std::shared_ptr<ITransferOrder>;

/// One job for a carrier: units of one resource from a pick-up point to a drop-off point, with a command to run
/// when the cargo is loaded and another when it is unloaded. Orders are shared: whoever holds one keeps it alive,
/// so an order dropped inside its own event still finishes that event.
class ITransferOrder : public engine::IDisposable {
public:
    ~ITransferOrder() override = default;

    virtual const IDestination& DestinationFrom() const = 0;
    virtual const IDestination& DestinationTo() const = 0;
    virtual const core::resources::IResourceConfig& ResourceConfig() const = 0;
    virtual int Priority() const = 0;

    engine::Event<ITransferOrder&> OnCompleteOrder;
    engine::Event<ITransferOrder&> OnDestroyOrder;
    engine::Event<ITransferOrder&> OnCompleteLoadingResources;
    engine::Event<ITransferOrder&> OnCompleteUnloadingResources;

    virtual void CompleteOrder() = 0;
    virtual void CompleteLoadingResourceOrder() = 0;
    virtual void CompleteUnloadingResourceOrder() = 0;

    virtual bool IsCompleteAnimateUnload() const = 0;
    virtual void SetCompleteAnimateUnload(bool value) = 0;

    virtual const std::shared_ptr<ICommandTransferOrder>& CommandLoadingResourceCommand() const = 0;
    virtual const std::shared_ptr<ICommandTransferOrder>& CommandUnloadingResourceCommand() const = 0;

    /// Folds `other` into this order: its units and commands, not its events, ends or priority.
    virtual ITransferOrder& JoinOrder(const ITransferOrder& other) = 0;
    virtual int Count() const = 0;

    /// The same way and the same goods: both pick-up triggers, both drop-off triggers and the resource keys match.
    virtual bool SameRoute(const ITransferOrder& other) const = 0;
};

}  // namespace game::transport
