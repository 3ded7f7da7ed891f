#pragma once

#include <memory>
#include <type_traits>

#include "core/startup/ICreator.h"
#include "game/analytics/IEventsService.h"
#include "game/effects/IVFXService.h"
#include "game/orders/DeliveryServices.h"
#include "game/orders/OrderCommands.h"
#include "game/orders/OrderMachines.h"
#include "game/quests/IAchievementsChannel.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "game/wallet/ResourceConfigsContainer.h"

namespace game::orders {

/// One live order over its record `T`: it owns the record, its commands and its state machine, and tells the game
/// about its life through four events. It is shared by slot, queue, runner and screens, and every entry point keeps
/// it alive to its end, since listeners of its removal drop their references inside the call. Made in two phases
/// (`Create`), so that the machine is built once the order is whole.
template <class T>
class Order : public IOrder, public engine::Owner, public std::enable_shared_from_this<Order<T>> {
public:
    ~Order() override = default;
    Order(const Order&) = delete;
    Order& operator=(const Order&) = delete;

    engine::Event<OrderPtr>& OnRemove() override { return _onRemove; }
    engine::Event<OrderPtr>& OnAccept() override { return _onAccept; }
    engine::Event<OrderPtr>& OnComplete() override { return _onComplete; }
    engine::Event<OrderPtr>& OnCompleteLoading() override { return _onCompleteLoading; }

    OrderPtr Self() override { return this->shared_from_this(); }
    IOrderData& OrderData() override { return *_data; }
    const std::shared_ptr<T>& Data() const { return _data; }
    OrderStatus GetStatus() const override { return _data->Status(); }
    RewardData& GetReward() override { return _data->RewardData(); }
    const TransportationData& GetTransportationData() const { return _data->TransportationsData(); }

    void Execute() override {
        OrderPtr keep = Self();
        if (_bootstrapCommand) {
            _bootstrapCommand->Execute([this](OrderStatus status) { _fsm->Enter(status); });
        }
    }

    void IncrementTransportResource() override {
        OrderPtr keep = Self();
        if (_uploadCommand) {
            _uploadCommand->Execute();
        }
    }

    void Accept() override {
        OrderPtr keep = Self();
        _data->SetStatus(OrderStatus::Accepted);
        _onAccept.Raise(keep);
        _onAccept.Clear();
    }

    void RejectAll() override { RemoveOrder(); }

    void TakeReward() override {
        OrderPtr keep = Self();
        if (_takeRewardCommand) {
            _takeRewardCommand->Execute();
        }
        const RewardData& reward = _data->RewardData();
        _eventsService.DesignEventWithParams(
            analytics::DataEventDesignWithParams(
                "order_complete", {analytics::EventParameter("multiplier", static_cast<double>(reward.Multiplier)),
                                   analytics::EventParameter("reward_type", reward.GetRewardType())}),
            analytics::EventsServiceType::Everything);
    }

    /// Leaves the running state unannounced, tells the listeners the order is gone, drops them and the commands.
    void RemoveOrder() {
        OrderPtr keep = Self();
        if (_fsm) {
            _fsm->Abandon();
        }
        _onRemove.Raise(keep);
        _onRemove.Clear();
        _onAccept.Clear();
        _onComplete.Clear();
        _onCompleteLoading.Clear();
        Dispose();
    }

    virtual void Dispose() {
        _uploadCommand.reset();
        _standardCommands.reset();
        _takeRewardCommand.reset();
        _bootstrapCommand.reset();
    }

    bool IsDisposed() const { return !_bootstrapCommand; }

protected:
    Order(core::startup::ICreator& creator, std::shared_ptr<T> data, analytics::IEventsService& events)
        : _creator(creator), _data(std::move(data)), _eventsService(events) {}

    virtual std::unique_ptr<IStrategyOrderFSM> OnCreateFSM() = 0;

    void Initialize() {
        _bootstrapCommand = std::make_unique<BootstrapCommand>(*_data);
        _uploadCommand = std::make_unique<UploadResourceCommand>(*_data);
        _uploadCommand->OnComplete.Subscribe(*this, [this] { _onCompleteLoading.Raise(Self()); });
        _takeRewardCommand = _creator.Instantiate<TakeRewardCommand>();
        _takeRewardCommand->SetOrderData(*_data);
        _fsm = OnCreateFSM();
        _standardCommands = std::make_unique<StandardCommands>(*_takeRewardCommand, *_bootstrapCommand, *_fsm);
        _fsm->OnCompleteOrder().Subscribe(*this, [this] { _onRemove.Raise(Self()); });
        _fsm->OnCompleteDelivery().Subscribe(*this, [this] { _onComplete.Raise(Self()); });
    }

    template <class O>
    friend std::shared_ptr<O> CreateOrder(core::startup::ICreator& creator, std::shared_ptr<typename O::Record> data);

    core::startup::ICreator& _creator;

private:
    engine::Event<OrderPtr> _onRemove;
    engine::Event<OrderPtr> _onAccept;
    engine::Event<OrderPtr> _onComplete;
    engine::Event<OrderPtr> _onCompleteLoading;
    std::unique_ptr<IStrategyOrderFSM> _fsm;  // destroyed after the commands that point at it
    std::unique_ptr<TakeRewardCommand> _takeRewardCommand;
    std::unique_ptr<BootstrapCommand> _bootstrapCommand;
    std::unique_ptr<StandardCommands> _standardCommands;
    std::unique_ptr<UploadResourceCommand> _uploadCommand;
    std::shared_ptr<T> _data;
    analytics::IEventsService& _eventsService;
};

/// Builds an order through the creator with its record as the one explicit argument, then initialises it.
template <class O>
std::shared_ptr<O> CreateOrder(core::startup::ICreator& creator, std::shared_ptr<typename O::Record> data) {
    std::shared_ptr<O> order(creator.Instantiate<O>(std::move(data)));
    order->Initialize();
    return order;
}

/// The base of orders that choose among several offers. `OnOffersChange` tells of a choice, a refusal or a
/// multiplied reward, which change the offers without a status of their own.
template <class T>
class MultiOrder : public Order<T> {
public:
    int SelectedOrder = 0;
    engine::Event<> OnOffersChange;
    void Select(int index) {
        SelectedOrder = index;
        OnOffersChange.Raise();
    }

protected:
    using Order<T>::Order;
};

/// The base of orders of one offer, whose record is that offer.
template <class T>
class SingeOrder : public Order<T> {
    static_assert(std::is_base_of_v<OrderData, T>, "the record of an order of one offer is its offer");

protected:
    using Order<T>::Order;
};

/// Three offers; the player picks, accepts (perhaps doubled) and takes the reward by hand.
class ManualOrder : public MultiOrder<ManualOrderData> {
public:
    using Record = ManualOrderData;
    static constexpr OrderKind KindOf = OrderKind::Manual;

    ENGINE_INJECT(ManualOrder(core::startup::ICreator& creator, std::shared_ptr<ManualOrderData> data,
                              IOrderDeliveryService& delivery, ExecutionTransportDeliveryService& loading,
                              effects::IVFXService& vfx, quests::IAchievementsChannel& channel,
                              analytics::IEventsService& events))
        : MultiOrder(creator, std::move(data), events),
          _orderDeliveryService(delivery),
          _vfxService(vfx),
          _achievementsChannel(channel),
          _transportDeliveryService(loading) {}

    OrderKind Kind() const override { return KindOf; }
    ExecutionTransportDeliveryService& TransportDeliveryService() const { return _transportDeliveryService; }
    ManualOrderData& ManualData() const { return *Data(); }

    /// Turns one offer down; the order goes once all are.
    void Reject(int index);
    /// Multiplies the offer of the order's own selection.
    void MultiplyReward(float multiplier);

protected:
    std::unique_ptr<IStrategyOrderFSM> OnCreateFSM() override;

private:
    IOrderDeliveryService& _orderDeliveryService;
    effects::IVFXService& _vfxService;
    quests::IAchievementsChannel& _achievementsChannel;
    ExecutionTransportDeliveryService& _transportDeliveryService;
};

/// Accepted at once, paid on delivery.
class AutoOrder : public SingeOrder<AutoOrderData> {
public:
    using Record = AutoOrderData;
    static constexpr OrderKind KindOf = OrderKind::Auto;

    ENGINE_INJECT(AutoOrder(core::startup::ICreator& creator, std::shared_ptr<AutoOrderData> data,
                            IOrderDeliveryService& delivery, ExecutionTransportDeliveryService& loading,
                            analytics::IEventsService& events))
        : SingeOrder(creator, std::move(data), events),
          _orderDeliveryService(delivery),
          _transportDeliveryService(loading) {}

    OrderKind Kind() const override { return KindOf; }
    ExecutionTransportDeliveryService& TransportDeliveryService() const { return _transportDeliveryService; }
    void Reject() { RemoveOrder(); }

protected:
    std::unique_ptr<IStrategyOrderFSM> OnCreateFSM() override;

private:
    IOrderDeliveryService& _orderDeliveryService;
    ExecutionTransportDeliveryService& _transportDeliveryService;
};

/// Barrels for the wine bar; no trip, no reward.
class WineryOrder : public SingeOrder<WineryOrderData> {
public:
    using Record = WineryOrderData;
    static constexpr OrderKind KindOf = OrderKind::Winery;

    ENGINE_INJECT(WineryOrder(core::startup::ICreator& creator, std::shared_ptr<WineryOrderData> data,
                              ExecutionWineryDeliveryService& loading, analytics::IEventsService& events))
        : SingeOrder(creator, std::move(data), events), _transportDeliveryService(loading) {}

    OrderKind Kind() const override { return KindOf; }
    ExecutionWineryDeliveryService& TransportDeliveryService() const { return _transportDeliveryService; }
    void Reject() { RemoveOrder(); }

protected:
    std::unique_ptr<IStrategyOrderFSM> OnCreateFSM() override;

private:
    ExecutionWineryDeliveryService& _transportDeliveryService;
};

/// The order as a `T`, one of the three order classes above, when it is of that kind; else null.
template <class T>
T* AsKind(IOrder* order) {
    return order && order->Kind() == T::KindOf ? static_cast<T*>(order) : nullptr;
}

}  // namespace game::orders
