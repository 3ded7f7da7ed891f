#pragma once

#include <optional>
#include <vector>

#include "core/collections/LQueue.h"
#include "core/conditions/UnitLogic.h"
#include "core/registries/ListContainer.h"
#include "engine/container/Container.h"
#include "engine/container/Inject.h"
#include "engine/scene/Component.h"
#include "game/transport/ITransferOrder.h"
#include "game/transport/PrioritizeCollection.h"

namespace game::transport {

class TransferOrderContainer;

/// Every transfer-order queue of the game, so that a prestige reset can empty them all.
class ContainerOfTransferOrderContainer : public core::registries::ListContainer<TransferOrderContainer*> {};

/// The pending transfer orders of one transport context, taken by its carriers in batches of one way and one
/// resource. Successive batches, whoever asks, go to another drop-off point than the last batch when the highest
/// priority offers one, failing that from another pick-up point, so one busy route does not starve the others.
/// The last batch's ends belong to the queue, not to a carrier.
class TransferOrderContainer {
public:
    using Queue = core::collections::LQueue<TransferOrderPtr>;

    ENGINE_INJECT(TransferOrderContainer(ContainerOfTransferOrderContainer& registry));
    ~TransferOrderContainer();
    TransferOrderContainer(const TransferOrderContainer&) = delete;
    TransferOrderContainer& operator=(const TransferOrderContainer&) = delete;

    void AddItem(TransferOrderPtr order);
    int Count() const;
    /// The queue served next; throws `std::out_of_range` when nothing is queued.
    Queue& CurrentQueue() { return _orders.GetPriorityCollection(); }

    /// Up to `capacity` orders of one way and resource, taken out in queue order; nothing when no order waits.
    std::optional<std::vector<TransferOrderPtr>> Dequeue(int capacity);
    /// Up to `capacity` more orders like `order` (same ends, the very same resource configuration, same priority),
    /// to top up a batch on its way; nothing when no order waits or its priority never had a queue.
    std::optional<std::vector<TransferOrderPtr>> DequeueByOrder(const ITransferOrder& order, int capacity);
    /// Drops every queued order, raising each one's `OnDestroyOrder`; what they reserved stays reserved.
    void Clear();

    engine::Event<const TransferOrderPtr&> OnItemAdded;
    engine::Event<const TransferOrderPtr&> OnItemRemove;

private:
    template <class Match>
    static std::vector<TransferOrderPtr> Take(Queue& queue, int capacity, Match match);

    PrioritizeCollection<Queue, TransferOrderPtr> _orders;
    DestinationTrigger* _currentDestinationTriggerTo = nullptr;
    DestinationTrigger* _currentDestinationTriggerFrom = nullptr;
    ContainerOfTransferOrderContainer& _registry;
};

/// Puts one transfer-order queue, built at once, into the context of its scene object.
class TransferOrderContainerInstaller : public engine::Component, public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

/// Available while a queue holds at least one order.
class LogicWaitingNewOrder : public core::conditions::UnitLogic {
public:
    explicit LogicWaitingNewOrder(TransferOrderContainer& container);
    void Dispose() override;

private:
    void Check(const TransferOrderPtr&);

    TransferOrderContainer& _container;
};

}  // namespace game::transport
