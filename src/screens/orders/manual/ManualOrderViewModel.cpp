/*
 * Connects the manual order slot to the panel's two faces. Orders added to the slot go to the
 * new-order face, removed ones are forgotten by it, and the wait face receives the slot itself.
 */
#include "screens/orders/manual/ManualOrderViewModel.h"

#include <stdexcept>

namespace screens::orders::manual {

ManualOrderViewModel::ManualOrderViewModel(core::startup::ICreator& creator, layouts::ManualOrderLayout& layout)
    : _waitNewOrderModel(creator.Instantiate<ManualWaitNewOrderViewModel>(*layout.WaitLayout)),
      _newOrderModel(creator.Instantiate<ManualNewOrderViewModel>(*layout.NewOrderLayout)),
      _layout(layout) {}

void ManualOrderViewModel::Init(game::orders::OrderSlot& slot) {
    _slot = &slot;
    _slotObserver = std::make_unique<SlotObserver>(slot, _layout.NewOrderLayout.Get());
    _slotObserver->OnOrderAdded.Subscribe(*this, [this](const game::orders::OrderPtr& order) { OnOrderAdded(order); });
    // The new-order face keeps plain pointers to the order it follows, so it has to let go when
    // the order leaves the slot.
    slot.OnRemove.Subscribe(*this, [this](const game::orders::OrderPtr& order) {
        if (order) {
            _newOrderModel->Forget(*order);
        }
    });
    // An order placed before this call is passed on by hand, through the same path as later ones.
    if (slot.CurrentOrder()) {
        OnOrderAdded(slot.CurrentOrder());
    }
    _waitNewOrderModel->Init(slot);
}

void ManualOrderViewModel::OnOrderAdded(const game::orders::OrderPtr& order) {
    auto manual = std::dynamic_pointer_cast<game::orders::ManualOrder>(order);
    // A null order also ends up here, as its cast gives null. The throw comes before the face is
    // touched, so it stays with its earlier order.
    if (!manual) {
        throw std::logic_error("an order of another kind entered the manual order slot");
    }
    _newOrderModel->Init(manual);
}

}  // namespace screens::orders::manual
