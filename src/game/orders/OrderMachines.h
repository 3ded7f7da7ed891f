#pragma once

#include <memory>

#include "game/orders/OrderStates.h"

namespace game::quests {
class IAchievementsChannel;
}

namespace game::orders {

/// Machines share their events and how they are left; each kind links its own states.
class OrderMachineBase : public IStrategyOrderFSM, public engine::Owner {
public:
    engine::Event<>& OnCompleteOrder() override { return _onCompleteOrder; }
    engine::Event<>& OnTakeReward() override { return _onTakeReward; }
    engine::Event<>& OnCompleteDelivery() override { return _onCompleteDelivery; }
    void SetTransactionTakeReward(ITakeRewardCommandEvent*) override {}

protected:
    [[noreturn]] static void WrongStatus(OrderStatus status);
    /// For a machine whose own steps start at loading: an accepted order loads, a completed one has nothing left.
    static void EnterLoading(OrderStatus status, ExecutionTransportOrderState& execution);
    /// Forgets every listener of the three ends.
    void ClearEnds();

    engine::Event<> _onCompleteOrder;
    engine::Event<> _onTakeReward;
    engine::Event<> _onCompleteDelivery;
};

/// Loading, the trip, the wait for Take, the coin bursts. The trip's end completes the selected offer and counts a
/// completed order.
class ManualOrderFSM : public OrderMachineBase {
public:
    ManualOrderFSM(IOrderDeliveryService& delivery, IExecutionTransportDeliveryService& loading,
                   effects::IVFXService& vfx, IOrder& order, IOrderData& data, quests::IAchievementsChannel& channel);

    void Enter(OrderStatus status) override;
    void SetTransactionTakeReward(ITakeRewardCommandEvent* command) override;
    void Abandon() override;

private:
    void CompleteDelivery();

    IOrderData& _data;
    quests::IAchievementsChannel& _achievementsChannel;
    ExecutionTransportOrderState _execution;
    DeliveryOrderState _delivery;
    TakeRewardManualOrderState _takeReward;
    ShowTakeRewardState _showReward;
};

/// Loading, the trip, then the payout on its way out.
class AutoOrderFSM : public OrderMachineBase {
public:
    AutoOrderFSM(IOrderDeliveryService& delivery, IExecutionTransportDeliveryService& loading, IOrder& order);

    void Enter(OrderStatus status) override;
    void Abandon() override;

private:
    ExecutionTransportOrderState _execution;
    DeliveryOrderState _delivery;
    TakeRewardAutoOrderState _takeReward;
};

/// Loading only: the last unit at the wine bar delivers and completes at once.
class WineryOrderFSM : public OrderMachineBase {
public:
    WineryOrderFSM(IExecutionTransportDeliveryService& loading, IOrder& order);

    void Enter(OrderStatus status) override;
    void Abandon() override { _execution.Exit(); }

private:
    ExecutionTransportOrderState _execution;
};

}  // namespace game::orders
