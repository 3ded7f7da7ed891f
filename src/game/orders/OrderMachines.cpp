/*
 * Moves an order through its stages as a chain of linked states, with one machine for each kind of
 * order. The constructors link the states and subscribe to their exits, and those exits raise the
 * events for delivery, reward and completion. Enter picks the starting state from the order's
 * status, so a resumed order can begin past the stages it has already finished. Abandon cuts the
 * chain short by exiting the loading state and, where there is one, the trip.
 */
#include "game/orders/OrderMachines.h"

#include <stdexcept>
#include <string>

#include "game/quests/IAchievementsChannel.h"

namespace game::orders {

void OrderMachineBase::WrongStatus(OrderStatus status) {
    throw std::logic_error(std::string("Status is ") + StatusName(status));
}

void OrderMachineBase::EnterLoading(OrderStatus status, ExecutionTransportOrderState& execution) {
    // Completed returns without entering a state, so no exit follows and no event is raised. None,
    // or a number outside the enum, leaves the switch and throws.
    switch (status) {
        case OrderStatus::Accepted:
            execution.Enter();
            return;
        case OrderStatus::Completed:
            return;
        case OrderStatus::None:
            break;
    }
    WrongStatus(status);
}

void OrderMachineBase::ClearEnds() {
    _onCompleteOrder.Clear();
    _onCompleteDelivery.Clear();
    _onTakeReward.Clear();
}

ManualOrderFSM::ManualOrderFSM(IOrderDeliveryService& delivery, IExecutionTransportDeliveryService& loading,
                               effects::IVFXService& vfx, IOrder& order, IOrderData& data,
                               quests::IAchievementsChannel& channel)
    : _data(data),
      _achievementsChannel(channel),
      _execution(loading, order),
      _delivery(delivery),
      _showReward(vfx, order) {
    _execution.Init(&_delivery, nullptr);
    _delivery.Init(&_takeReward, nullptr);
    _takeReward.Init(&_showReward, nullptr);
    _showReward.Init(nullptr, nullptr);
    _delivery.OnExit().Subscribe(*this, &ManualOrderFSM::CompleteDelivery);
    _showReward.OnExit().Subscribe(*this, [this] { _onCompleteOrder.Raise(); });
}

void ManualOrderFSM::CompleteDelivery() {
    // The status changes before the event is raised, so delivery listeners already read Completed.
    // With a manual record the change lands on the offer selected at that moment.
    _data.SetStatus(OrderStatus::Completed);
    _onCompleteDelivery.Raise();
    _achievementsChannel.AddOne("completed_orders");
}

void ManualOrderFSM::Enter(OrderStatus status) {
    switch (status) {
        case OrderStatus::Accepted:
            _execution.Enter();
            return;
        case OrderStatus::Completed:
            // Starts past the delivery state, whose exit calls CompleteDelivery, so resuming a
            // delivered order does not count it a second time.
            _takeReward.Enter();
            return;
        case OrderStatus::None:
            break;
    }
    WrongStatus(status);
}

void ManualOrderFSM::SetTransactionTakeReward(ITakeRewardCommandEvent* command) {
    if (command) {
        command->OnTakeReward().Subscribe(*this, [this] { _takeReward.Next(); });
    }
}

void ManualOrderFSM::Abandon() {
    _execution.Exit();
    _delivery.Exit();
    _takeReward.Init(nullptr, nullptr);  // a late Take of a removed order shows nothing and completes nothing
    ClearEnds();
}

AutoOrderFSM::AutoOrderFSM(IOrderDeliveryService& delivery, IExecutionTransportDeliveryService& loading, IOrder& order)
    : _execution(loading, order), _delivery(delivery) {
    _execution.Init(&_delivery, nullptr);
    _delivery.Init(&_takeReward, nullptr);
    _takeReward.Init(nullptr, nullptr);
    _delivery.OnExit().Subscribe(*this, [this] { _onCompleteDelivery.Raise(); });
    _takeReward.OnExit().Subscribe(*this, [this] {
        // Reward listeners run before completion listeners, while the order has not yet been
        // announced as complete.
        _onTakeReward.Raise();
        _onCompleteOrder.Raise();
    });
}

void AutoOrderFSM::Enter(OrderStatus status) { EnterLoading(status, _execution); }

void AutoOrderFSM::Abandon() {
    _execution.Exit();
    _delivery.Exit();
    ClearEnds();
}

WineryOrderFSM::WineryOrderFSM(IExecutionTransportDeliveryService& loading, IOrder& order)
    : _execution(loading, order) {
    _execution.Init(nullptr, nullptr);
    _execution.OnExit().Subscribe(*this, [this] {
        _onCompleteDelivery.Raise();
        _onCompleteOrder.Raise();
    });
}

void WineryOrderFSM::Enter(OrderStatus status) { EnterLoading(status, _execution); }

}  // namespace game::orders
