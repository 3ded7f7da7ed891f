/*
 * Queues transfer orders by priority, hands them out in batches that share a route, and keeps a
 * unit logic available while orders wait. Adding an order files it and then announces it.
 * Dequeuing chooses one order, remembers its two triggers and takes the matching orders from the
 * same queue. The remembered triggers steer the next choice towards another route.
 */
#include "game/transport/TransferOrderContainer.h"

namespace game::transport {

TransferOrderContainer::TransferOrderContainer(ContainerOfTransferOrderContainer& registry) : _registry(registry) {
    _registry.AddItem(this);
}

TransferOrderContainer::~TransferOrderContainer() { _registry.RemoveItem(this); }

void TransferOrderContainer::AddItem(TransferOrderPtr order) {
    const int priority = order->Priority();
    // Queued before the event is raised, so a listener that reads the count already sees this
    // order.
    _orders.Add(order, priority);
    OnItemAdded.Raise(order);
}

int TransferOrderContainer::Count() const { return static_cast<int>(_orders.Count()); }

template <class Match>
std::vector<TransferOrderPtr> TransferOrderContainer::Take(Queue& queue, int capacity, Match match) {
    std::vector<std::size_t> positions;
    // Capacity counts orders, not units: an order joined from several takes one place. Zero or
    // less takes nothing.
    for (std::size_t i = 0; i < queue.Count() && static_cast<int>(positions.size()) < capacity; ++i) {
        if (match(*queue[i])) {
            positions.push_back(i);
        }
    }
    std::vector<TransferOrderPtr> taken;
    taken.reserve(positions.size());
    for (std::size_t position : positions) {
        taken.push_back(queue[position]);
    }
    // Orders compare by way and goods, so the taken ones leave by position, from the back.
    for (auto it = positions.rbegin(); it != positions.rend(); ++it) {
        // Removing position 3 before position 1 leaves 1 valid; in the opposite order, 3 would
        // point one order too far.
        queue.RemoveAt(*it);
    }
    return taken;
}

std::optional<std::vector<TransferOrderPtr>> TransferOrderContainer::Dequeue(int capacity) {
    if (Count() == 0) {
        return std::nullopt;
    }
    Queue& queue = CurrentQueue();
    TransferOrderPtr chosen = queue.Peek([&](const TransferOrderPtr& order) {
        return order->DestinationTo().Trigger() != _currentDestinationTriggerTo;
    });
    // The peek can hand back an order that fails its test, so the destination is checked again. If
    // it is still the last one served, a different pick-up point is sought instead.
    if (chosen->DestinationTo().Trigger() == _currentDestinationTriggerTo) {
        chosen = queue.Peek([&](const TransferOrderPtr& order) {
            return order->DestinationFrom().Trigger() != _currentDestinationTriggerFrom;
        });
    }
    _currentDestinationTriggerFrom = chosen->DestinationFrom().Trigger();
    _currentDestinationTriggerTo = chosen->DestinationTo().Trigger();
    return Take(queue, capacity, [&](const ITransferOrder& order) { return order.SameRoute(*chosen); });
}

// Takes orders like the given one from its own priority's queue, even if a higher priority is
// waiting. The triggers remembered by Dequeue stay as they were, and resources match by address
// here, not by key.
std::optional<std::vector<TransferOrderPtr>> TransferOrderContainer::DequeueByOrder(const ITransferOrder& order,
                                                                                    int capacity) {
    if (Count() == 0) {
        return std::nullopt;
    }
    Queue* queue = _orders.GetCollectionByPriority(order.Priority());
    // Null means nothing was added under this priority since the last Clear; a queue that has
    // merely run empty gives an empty batch instead.
    if (!queue) {
        return std::nullopt;
    }
    return Take(*queue, capacity, [&](const ITransferOrder& other) {
        return other.DestinationTo().Trigger() == order.DestinationTo().Trigger() &&
               other.DestinationFrom().Trigger() == order.DestinationFrom().Trigger() &&
               &other.ResourceConfig() == &order.ResourceConfig() && other.Priority() == order.Priority();
    });
}

void TransferOrderContainer::Clear() { _orders.Clear(); }

void TransferOrderContainerInstaller::InstallBindings(engine::Container& container) {
    container.Bind<TransferOrderContainer>().NonLazy();
}

LogicWaitingNewOrder::LogicWaitingNewOrder(TransferOrderContainer& container) : _container(container) {
    _container.OnItemAdded.Subscribe(*this, &LogicWaitingNewOrder::Check);
    _container.OnItemRemove.Subscribe(*this, &LogicWaitingNewOrder::Check);
    // Orders may have been queued before this logic subscribed, so the state is set once by hand.
    SetIsAvailable(_container.Count() > 0);
}

void LogicWaitingNewOrder::Dispose() {
    _container.OnItemAdded.Unsubscribe(*this, &LogicWaitingNewOrder::Check);
    _container.OnItemRemove.Unsubscribe(*this, &LogicWaitingNewOrder::Check);
    UnitLogic::Dispose();
}

// The order passed in is ignored and the count read afresh, so one handler serves both events.
void LogicWaitingNewOrder::Check(const TransferOrderPtr&) { SetIsAvailable(_container.Count() > 0); }

}  // namespace game::transport
