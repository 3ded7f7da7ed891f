/*
 * Turns the add and remove events of one order slot into switching a panel's layout on and off,
 * and passes added orders on to listeners.
 */
#include "screens/orders/SlotObserver.h"

namespace screens::orders {

SlotObserver::SlotObserver(game::orders::OrderSlot& slot, core::layouts::Layout* layout) : _layout(layout) {
    slot.OnAdd.Subscribe(*this, [this](const game::orders::OrderPtr& order) { OnAdd(order); });
    slot.OnRemove.Subscribe(*this, [this](const game::orders::OrderPtr&) { OnRemove(); });
    if (slot.CurrentOrder()) {
        OnAdd(slot.CurrentOrder());
    } else {
        OnRemove();
    }
}

// Listeners come first, so switching the layout on has the last word.
void SlotObserver::OnAdd(const game::orders::OrderPtr& order) {
    OnOrderAdded.Raise(order);
    if (_layout) {
        _layout->SetSceneObjectActive(true);
    }
}

void SlotObserver::OnRemove() {
    if (_layout) {
        _layout->SetSceneObjectActive(false);
    }
}

}  // namespace screens::orders
