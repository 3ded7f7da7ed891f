/*
 * Keeps two panels in step with order events. ExecuteViewModel follows an order from the runner's
 * add event to its remove event and repaints when it completes or its transportation data changes.
 * QueueViewModel takes a fresh copy of the queue on each queue event and draws its rows from that
 * copy. Both constructors also paint the present state once.
 */
#include "screens/orders/execute/ExecuteViewModel.h"

namespace screens::orders::execute {

ExecuteViewModel::ExecuteViewModel(game::orders::OrderRunner& orderRunner, layouts::StatusCurrentOrderLayout& layout)
    : _layout(layout) {
    if (_layout.OrderRewardLayout) {
        _layout.OrderRewardLayout->AddTakeListener(*this, [this] { TakeReward(); });
    }
    orderRunner.OnAddOrder.Subscribe(*this, [this](const game::orders::OrderPtr& order) { OnAddOrder(order); });
    orderRunner.OnRemoveOrder.Subscribe(*this, [this](const game::orders::OrderPtr& order) { OnRemoveOrder(order); });
    // An order may already be running when the panel is built, and its add event will not come
    // again, so it is taken up here.
    if (orderRunner.CurrentOrder()) {
        OnAddOrder(orderRunner.CurrentOrder());
    } else {
        DisableViews();
    }
}

void ExecuteViewModel::OnAddOrder(const game::orders::OrderPtr& order) {
    if (!order) {
        return;
    }
    // The change event is reached through the order itself, so a callback holding a shared pointer
    // could keep the order alive through its own data. The weak pointer is locked for each call
    // instead.
    std::weak_ptr<game::orders::IOrder> weak = order;
    _onComplete =
        order->OnComplete().Subscribe(*this, [this](const game::orders::OrderPtr& done) { OnUpdateView(done); });
    _onChange = order->OrderData().TransportationsData().OnChange.Subscribe(*this, [this, weak](double, double) {
        if (auto live = weak.lock()) {
            OnUpdateView(live);
        }
    });
    OnUpdateView(order);
}

void ExecuteViewModel::OnUpdateView(const game::orders::OrderPtr& order) {
    _currentOrder = order;
    _layout.SwitchByOrderStatus(order->GetStatus());
    // Both faces are filled whichever one is showing, so the reward face already has its content
    // when the status turns to Completed.
    if (_layout.OrderRewardLayout) {
        _layout.OrderRewardLayout->SetOrder(*order);
    }
    if (_layout.DeliveryOrderLayout) {
        _layout.DeliveryOrderLayout->SetOrder(*order);
    }
}

void ExecuteViewModel::OnRemoveOrder(const game::orders::OrderPtr& order) {
    DisableViews();
    if (order) {
        order->OnComplete().Unsubscribe(_onComplete);
        order->OrderData().TransportationsData().OnChange.Unsubscribe(_onChange);
    }
    _currentOrder.reset();
}

void ExecuteViewModel::DisableViews() {
    if (_layout.DeliveryOrderLayout) {
        _layout.DeliveryOrderLayout->SetSceneObjectActive(false);
    }
    if (_layout.OrderRewardLayout) {
        _layout.OrderRewardLayout->SetSceneObjectActive(false);
    }
}

void ExecuteViewModel::TakeReward() {
    // The local copy keeps the order alive through the call, even if taking the reward leads to
    // OnRemoveOrder, which resets `_currentOrder`.
    if (game::orders::OrderPtr order = _currentOrder) {
        order->TakeReward();
    }
}

QueueViewModel::QueueViewModel(layouts::QueueLayout& layout, game::orders::OrderQueue& queue)
    : _layout(layout), _queue(queue) {
    _layout.AddRejectListeners(*this, [this](int index) { RejectByIndex(index); });
    _queue.OrderEnqueued.Subscribe(*this, [this](const game::orders::OrderPtr&) { OnUpdateData(); });
    _queue.OrderDequeued.Subscribe(*this, [this](const game::orders::OrderPtr&) { OnUpdateData(); });
    _queue.OnQueueChange.Subscribe(*this, [this] { OnUpdateData(); });
    OnUpdateData();
}

void QueueViewModel::OnUpdateData() {
    _orders = _queue.Queue();
    _layout.SetSceneObjectActive(!_orders.empty());
    _layout.SetQueueData(_orders);
}

void QueueViewModel::RejectByIndex(int index) {
    // The reject buttons keep fixed row numbers while the list grows and shrinks, so an index may
    // lie past its end: with two orders, 0 and 1 pass and 2 is ignored.
    if (index < 0 || index >= static_cast<int>(_orders.size())) {
        return;
    }
    // A copy: removing the order refreshes `_orders` under this call.
    game::orders::OrderPtr order = _orders[static_cast<std::size_t>(index)];
    _queue.Remove(order);
}

}  // namespace screens::orders::execute
