#pragma once

#include <memory>

#include "screens/orders/SlotObserver.h"
#include "screens/orders/layouts/AutoOrderLayout.h"

namespace screens::orders {

/// The automatic order panel: whether automatic orders are on while an order is in the slot or none is due, and
/// the countdown to the next one after one has left the slot. It hears the slot's events once, from the first
/// order on, however many orders follow.
class AutoOrderViewModel : public engine::Owner, public IOrderViewModel {
public:
    ENGINE_INJECT(AutoOrderViewModel(layouts::AutoOrderLayout& layout)) : _layout(layout) {}

    void Init(game::orders::OrderSlot& slot) override;

private:
    void Subscribe();
    void OnStartView();

    layouts::AutoOrderLayout& _layout;
    game::orders::OrderSlot* _slot = nullptr;
    std::unique_ptr<SlotObserver> _slotObserver;
    bool _subscribed = false;
};

}  // namespace screens::orders
