/*
 * Switches the panel between its views as the slot's events arrive. Init must come first, as it
 * stores the slot that Subscribe dereferences; an order or a cooldown then brings in the remaining
 * subscriptions.
 */
#include "screens/orders/AutoOrderViewModel.h"

namespace screens::orders {

void AutoOrderViewModel::Init(game::orders::OrderSlot& slot) {
    _slot = &slot;
    _layout.SetSceneObjectActive(true);
    if (slot.InCooldown()) {
        _layout.WaitingView();
    } else {
        _layout.NotUnlockedView();
    }
    _slotObserver = std::make_unique<SlotObserver>(slot, nullptr);
    _slotObserver->OnOrderAdded.Subscribe(*this, [this](const game::orders::OrderPtr&) { Subscribe(); });
    // The window is built after the first automatic order may have come and gone: its slot is heard from now.
    if (slot.CurrentOrder() || slot.InCooldown()) {
        Subscribe();
    }
}

void AutoOrderViewModel::Subscribe() {
    // OnOrderAdded may come again for later orders; the flag keeps them from adding a second set
    // of listeners.
    if (_subscribed) {
        return;
    }
    _subscribed = true;
    _slot->OnRemove.Subscribe(*this, [this](const game::orders::OrderPtr&) { _layout.WaitingView(); });
    _slot->OnCooldownUpdate.Subscribe(*this, [this](const core::clock::TimeTweener::TimeTweenerData& data) {
        _layout.SetTime(data.LeftTime, data.PassTime);
    });
    _slot->OnCooldownExpired.Subscribe(*this, [this] { OnStartView(); });
}

// Returns to the view Init picks outside a cooldown, and sets the delivery banner as well.
void AutoOrderViewModel::OnStartView() {
    _layout.NotUnlockedView();
    _layout.SetDeliveryBanner();
}

}  // namespace screens::orders
