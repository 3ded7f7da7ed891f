#pragma once

#include "engine/container/Container.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Owner.h"
#include "screens/hud/ButtonJumpAnimation.h"

namespace screens::hud {

/// Makes the orders button hop while the accepted manual order has been delivered and waits for its reward, and
/// stops it when the order goes. It follows the manual order slot: `TSlot` raises `OnAdd` and `OnRemove` with a
/// `TOrder&` and tells its `Current()` order (null when empty); `TOrder` raises `OnComplete` and `OnRemove`. The order
/// that is already in the slot when the service starts is followed too, as the slot may be filled while it is built.
template <class TSlot, class TOrder>
class ButtonOfOrdersService : public engine::Owner, public engine::IInitializable {
public:
    ButtonOfOrdersService(TSlot& manualOrderSlot, IAnimationCommand& buttonAnimation)
        : _slot(manualOrderSlot), _buttonAnimation(buttonAnimation) {}

    void Initialize() override {
        _slot.OnAdd.Subscribe(*this, [this](TOrder& order) { AddCurrentOrder(order); });
        _slot.OnRemove.Subscribe(*this, [this](TOrder& order) { RemoveCurrentOrder(order); });
        if (TOrder* present = _slot.Current()) {
            AddCurrentOrder(*present);
        }
    }

    const TOrder* WatchedOrder() const { return _manualOrderSlot; }

private:
    void AddCurrentOrder(TOrder& order) {
        if (_manualOrderSlot == &order) {
            return;
        }
        _manualOrderSlot = &order;
        _onComplete = order.OnComplete.Subscribe(*this, [this] { _buttonAnimation.Animate(); });
        _onRemove = order.OnRemove.Subscribe(*this, [this] { _buttonAnimation.Kill(); });
    }
    void RemoveCurrentOrder(TOrder& order) {
        if (_manualOrderSlot != &order) {
            return;
        }
        order.OnComplete.Unsubscribe(_onComplete);
        order.OnRemove.Unsubscribe(_onRemove);
        _manualOrderSlot = nullptr;
    }

    TSlot& _slot;
    IAnimationCommand& _buttonAnimation;
    TOrder* _manualOrderSlot = nullptr;
    engine::Connection _onComplete;
    engine::Connection _onRemove;
};

}  // namespace screens::hud
