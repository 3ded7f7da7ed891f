/*
 * Moves an order along its chain: Enter subscribes to a service or the order and starts the work,
 * the report calls Next, and Next exits, announces the exit and enters the following state.
 */
#include "game/orders/OrderStates.h"

#include "game/effects/IVFXService.h"

namespace game::orders {

void BaseState::Next() {
    const std::shared_ptr<engine::Life> life = GetLife();
    Exit();
    _onExit.Raise();
    // The last state's exit may end the order, and this machine with it.
    if (life->alive && _next) {
        _next->Enter();
    }
}

// Unlike Next, this raises no exit event, so listeners to it do not run.
void BaseState::Skip() {
    Exit();
    if (_skip) {
        _skip->Enter();
    }
}

void ExecutionTransportOrderState::Enter() {
    // Entering twice without an exit would otherwise leave two subscriptions, and one report would
    // move the chain on twice.
    _order.OnCompleteLoading().Unsubscribe(_loaded);
    _loaded = _order.OnCompleteLoading().Subscribe(*this, [this](const OrderPtr&) { Next(); });
    _service.StartDelivery(_order.Self());
}

void ExecutionTransportOrderState::Exit() {
    _order.OnCompleteLoading().Unsubscribe(_loaded);
    _loaded = {};
}

void DeliveryOrderState::Enter() {
    _service.OnComplete().Unsubscribe(_back);
    _back = _service.OnComplete().Subscribe(*this, [this] { Next(); });
    _service.StartDelivery();
}

void DeliveryOrderState::Exit() {
    _service.OnComplete().Unsubscribe(_back);
    _back = {};
}

void ShowTakeRewardState::Enter() {
    for (const ResourceData& resource : _order.OrderData().RewardData().Reward) {
        _vfxService.BoomCoin(resource.Key);
    }
    Next();
}

}  // namespace game::orders
