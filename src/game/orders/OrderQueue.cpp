/*
 * Carries orders from their slots through one shared queue to a runner that executes them one at a
 * time. A slot announces a new order, the transition service waits for its acceptance and enqueues
 * it, and the runner takes the head of the queue when it is idle. The runner is freed by the
 * order's removal event, not by the return of Execute. The queue's events fire after its contents
 * change, so listeners can read the new state.
 */
#include "game/orders/OrderQueue.h"

#include <algorithm>

#include "game/orders/Order.h"

namespace game::orders {

OrderContainer::OrderContainer(core::startup::ICreator& creator)
    : _auto(CreateSlot(creator, "slots/auto-order")),
      _manual(CreateSlot(creator, "slots/manual-order")),
      _winery(CreateSlot(creator, "slots/winery-order")) {}

std::unique_ptr<OrderSlot> OrderContainer::CreateSlot(core::startup::ICreator& creator, const char* key) {
    std::unique_ptr<OrderSlot> slot = creator.Instantiate<OrderSlot>(std::string(key));
    creator.Instantiate<OrderSlotCaretaker>(*slot)->Restore();
    return slot;
}

bool OrderQueue::Contains(const OrderPtr& order) const { return _queue.Contains(order); }

void OrderQueue::Enqueue(const OrderPtr& order) {
    _queue.Enqueue(order);
    OrderEnqueued.Raise(order);
}

void OrderQueue::EnqueueFirst(const OrderPtr& order) {
    _queue.InsertAtHead(order);
    OrderEnqueued.Raise(order);
}

OrderPtr OrderQueue::Dequeue() {
    OrderPtr head = _queue.Dequeue();
    OrderDequeued.Raise(head);
    return head;
}

// The order is taken by value so that it outlives its removal, even if the caller passed a
// reference to the queue's own element.
void OrderQueue::Remove(OrderPtr order) {
    _queue.Remove(order);
    order->RejectAll();
    OnQueueChange.Raise();
}

OrderTransitionService::OrderTransitionService(OrderQueue& queue, OrderContainer& container)
    : _orderQueue(queue), _orderContainer(container) {
    queue.Initialize(3);
    container.WineryOrderSlot().OnAdd.Subscribe(*this, &OrderTransitionService::OnAddOrder);
    container.ManualOrderSlot().OnAdd.Subscribe(*this, &OrderTransitionService::OnAddOrder);
    container.AutoOrderSlot().OnAdd.Subscribe(*this, &OrderTransitionService::OnAddOrder);
}

void OrderTransitionService::OnAddOrder(const OrderPtr& order) {
    order->OnRemove().Subscribe(*this, &OrderTransitionService::OnRemove);
    order->OnAccept().Subscribe(*this, &OrderTransitionService::OnAccept);
    // An order put back after a launch keeps its own status, and goes back into the queue where it stood.
    if (order->Kind() == OrderKind::Auto && order->GetStatus() == OrderStatus::None) {
        // Must follow the subscription to OnAccept above, because that handler is what puts the
        // order into the queue.
        order->Accept();
    }
}

void OrderTransitionService::OnAccept(const OrderPtr& order) {
    // Dropping the subscription first means that one order is enqueued at most once through this
    // path.
    order->OnAccept().Unsubscribe(*this, &OrderTransitionService::OnAccept);
    _orderQueue.Enqueue(order);
}

void OrderTransitionService::OnRemove(const OrderPtr& order) {
    order->OnAccept().Unsubscribe(*this, &OrderTransitionService::OnAccept);
    order->OnRemove().Unsubscribe(*this, &OrderTransitionService::OnRemove);
}

OrderRunner::OrderRunner(OrderQueue& queue, core::startup::ICoroutineRunner& runner) : _orderQueue(queue) {
    runner.StartCoroutine(*this, CheckQueueRoutine());
}

engine::Routine OrderRunner::CheckQueueRoutine() {
    while (true) {
        StartNextIfIdle();
        co_await engine::Seconds(PollInterval);
    }
}

void OrderRunner::StartNextIfIdle() {
    if (_currentOrder || _orderQueue.Count() <= 0) {
        return;
    }
    OrderPtr order = _orderQueue.Dequeue();
    // Set before OnAddOrder is raised: OrderSaves reads CurrentOrder() in its handler to record
    // which order is running.
    _currentOrder = order;
    OnAddOrder.Raise(order);
    // Listening first: an order with nothing left to load is gone inside its own start.
    order->OnRemove().Subscribe(*this, &OrderRunner::OnCompleteOrder);
    order->Execute();
}

void OrderRunner::OnCompleteOrder(const OrderPtr& order) {
    // Listeners still find this order in CurrentOrder(), which is cleared only below.
    OnRemoveOrder.Raise(order);
    order->OnRemove().Unsubscribe(*this, &OrderRunner::OnCompleteOrder);
    // SetCurrentOrder may have put another order here meanwhile, and that one must stay.
    if (_currentOrder == order) {
        _currentOrder.reset();
    }
}

}  // namespace game::orders
