#pragma once

#include "engine/runtime/Event.h"
#include "game/orders/IDeliveryServices.h"
#include "game/orders/IOrder.h"

namespace game::effects {
class IVFXService;
}

namespace game::orders {

class IOrderState {
public:
    virtual ~IOrderState() = default;
    virtual engine::Event<>& OnExit() = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual void Init(IOrderState* next, IOrderState* skip) = 0;
};

/// A step of an order's chain: it moves on by itself when what it waits for reports, and its exit is announced.
/// `Exit` only lets go of what the state listens to, so it may be called on a state that is not running.
class BaseState : public IOrderState, public engine::Owner {
public:
    engine::Event<>& OnExit() override { return _onExit; }
    void Init(IOrderState* next, IOrderState* skip) override {
        _next = next;
        _skip = skip;
    }

    void Next();
    void Skip();

private:
    IOrderState* _next = nullptr;
    IOrderState* _skip = nullptr;
    engine::Event<> _onExit;
};

/// Loading: the delivery service posts the goods, and the order's last loaded unit moves on. It listens before it
/// starts the loading, since an order with nothing left to load completes inside the start.
class ExecutionTransportOrderState : public BaseState {
public:
    ExecutionTransportOrderState(IExecutionTransportDeliveryService& service, IOrder& order)
        : _service(service), _order(order) {}

    void Enter() override;
    void Exit() override;

private:
    IExecutionTransportDeliveryService& _service;
    IOrder& _order;
    engine::Connection _loaded;
};

/// The truck's trip: moves on when the truck is back.
class DeliveryOrderState : public BaseState {
public:
    explicit DeliveryOrderState(IOrderDeliveryService& service) : _service(service) {}

    void Enter() override;
    void Exit() override;

private:
    IOrderDeliveryService& _service;
    engine::Connection _back;
};

/// Waits for the player's Take; the machine moves it on.
class TakeRewardManualOrderState : public BaseState {
public:
    void Enter() override {}
    void Exit() override {}
};

/// Passes on at once: the automatic order pays on its way out.
class TakeRewardAutoOrderState : public BaseState {
public:
    void Enter() override { Next(); }
    void Exit() override {}
};

/// One coin burst per reward resource, then on.
class ShowTakeRewardState : public BaseState {
public:
    ShowTakeRewardState(effects::IVFXService& vfx, IOrder& order) : _vfxService(vfx), _order(order) {}

    void Enter() override;
    void Exit() override {}

private:
    effects::IVFXService& _vfxService;
    IOrder& _order;
};

}  // namespace game::orders
