#pragma once

#include <functional>
#include <memory>

#include "engine/runtime/Event.h"
#include "game/orders/OrderRecords.h"

namespace game::orders {

class IOrder;
using OrderPtr = std::shared_ptr<IOrder>;

class IRewardOwner {
public:
    virtual ~IRewardOwner() = default;
    virtual RewardData& GetReward() = 0;
    virtual void TakeReward() = 0;
};

class IOrderStatusOwner {
public:
    virtual ~IOrderStatusOwner() = default;
    virtual OrderStatus GetStatus() const = 0;
};

/// The three kinds of order, each with its own slot, record and machine. Code that treats a kind apart asks the
/// order's `Kind()`, which a class derived from an order keeps.
enum class OrderKind { Manual, Auto, Winery };

/// One live order as slots, queue, runner, delivery and screens see it. Its events carry the order itself, held
/// for the length of the call, so a listener that drops the last other reference does not free it under the raise.
class IOrder : public IRewardOwner, public IOrderStatusOwner {
public:
    virtual engine::Event<OrderPtr>& OnRemove() = 0;
    virtual engine::Event<OrderPtr>& OnAccept() = 0;
    virtual engine::Event<OrderPtr>& OnComplete() = 0;
    virtual engine::Event<OrderPtr>& OnCompleteLoading() = 0;

    virtual OrderKind Kind() const = 0;
    /// A strong reference to this order, for whoever must keep it through a call.
    virtual OrderPtr Self() = 0;
    virtual IOrderData& OrderData() = 0;
    virtual void Execute() = 0;
    virtual void IncrementTransportResource() = 0;
    virtual void Accept() = 0;
    virtual void RejectAll() = 0;
};

class IBootstrapCommand {
public:
    virtual ~IBootstrapCommand() = default;
    virtual void Execute(const std::function<void(OrderStatus)>& onStart) = 0;
};

class ITakeRewardCommandEvent {
public:
    virtual ~ITakeRewardCommandEvent() = default;
    virtual engine::Event<>& OnTakeReward() = 0;
};

class ITakeRewardCommand : public ITakeRewardCommandEvent {
public:
    virtual void Execute() = 0;
};

/// An order's chain of states. `Abandon` leaves whatever state runs without announcing its exit: a removed order
/// must stop hearing the truck and the loaders, and must not complete.
class IStrategyOrderFSM {
public:
    virtual ~IStrategyOrderFSM() = default;
    virtual void Enter(OrderStatus status) = 0;
    virtual engine::Event<>& OnCompleteOrder() = 0;
    virtual engine::Event<>& OnTakeReward() = 0;
    virtual engine::Event<>& OnCompleteDelivery() = 0;
    virtual void SetTransactionTakeReward(ITakeRewardCommandEvent* command) = 0;
    virtual void Abandon() = 0;
};

}  // namespace game::orders
