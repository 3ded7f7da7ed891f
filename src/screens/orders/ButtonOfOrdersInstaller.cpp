/*
 * Makes the button hop when the manual slot's order completes and stops it when that order is
 * removed. Slot events attach and detach listeners on the current order, whose address is kept for
 * comparison.
 */
#include "screens/orders/ButtonOfOrdersInstaller.h"

#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"

namespace screens::orders {

void ButtonOfOrdersService::Initialize() {
    game::orders::OrderSlot& slot = _orderContainer.ManualOrderSlot();
    slot.OnAdd.Subscribe(*this, [this](const game::orders::OrderPtr& order) { AddCurrentOrder(order); });
    slot.OnRemove.Subscribe(*this, [this](const game::orders::OrderPtr& order) { RemoveCurrentOrder(order); });
    // An order already in the slot was added before the subscription above, so it is taken up by
    // hand.
    if (slot.CurrentOrder()) {
        AddCurrentOrder(slot.CurrentOrder());
    }
}

void ButtonOfOrdersService::AddCurrentOrder(const game::orders::OrderPtr& order) {
    // The comparison keeps one order from being subscribed twice.
    if (!order || _manualOrderSlot == order.get()) {
        return;
    }
    _manualOrderSlot = order.get();
    _onComplete =
        order->OnComplete().Subscribe(*this, [this](const game::orders::OrderPtr&) { _buttonAnimation.Animate(); });
    _onRemove = order->OnRemove().Subscribe(*this, [this](const game::orders::OrderPtr&) { _buttonAnimation.Kill(); });
}

void ButtonOfOrdersService::RemoveCurrentOrder(const game::orders::OrderPtr& order) {
    // The stored subscriptions belong to the tracked order, so the removal of another must not
    // drop them.
    if (!order || _manualOrderSlot != order.get()) {
        return;
    }
    // The removal being raised still reaches its listeners, so the hop stops for this very removal.
    order->OnComplete().Unsubscribe(_onComplete);
    order->OnRemove().Unsubscribe(_onRemove);
    // Cleared so that the same order, if added again, is subscribed anew.
    _manualOrderSlot = nullptr;
}

void ButtonOfOrdersInstaller::InstallBindings(engine::Container& container) {
    if (!_buttonAnimation) {
        throw engine::InjectionError("ButtonOfOrdersInstaller on " + engine::ScenePath(Object()) +
                                     " needs the button's hop");
    }
    container.Bind<hud::IAnimationCommand, hud::ButtonJumpAnimation>().FromInstance(*_buttonAnimation);
    container.Bind<ButtonOfOrdersService>().NonLazy();
}

}  // namespace screens::orders
