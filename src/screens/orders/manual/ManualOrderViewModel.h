#pragma once

#include <memory>

#include "core/startup/ICreator.h"
#include "screens/orders/SlotObserver.h"
#include "screens/orders/manual/ManualNewOrderViewModel.h"
#include "screens/orders/manual/ManualWaitNewOrderViewModel.h"

namespace screens::orders::manual {

/// The manual order panel: its new-order face follows each order placed in the manual slot, its wait face the
/// slot's cooldown. An order or a countdown that the slot already has when the panel is made is shown at once, as
/// the window is built long after the first order was placed.
class ManualOrderViewModel : public engine::Owner, public IOrderViewModel {
public:
    ENGINE_INJECT(ManualOrderViewModel(core::startup::ICreator& creator, layouts::ManualOrderLayout& layout));

    /// Throws `std::logic_error` when an order of another kind enters the slot.
    void Init(game::orders::OrderSlot& slot) override;

    ManualNewOrderViewModel& NewOrderModel() const { return *_newOrderModel; }
    ManualWaitNewOrderViewModel& WaitModel() const { return *_waitNewOrderModel; }

private:
    void OnOrderAdded(const game::orders::OrderPtr& order);

    std::unique_ptr<ManualWaitNewOrderViewModel> _waitNewOrderModel;
    std::unique_ptr<ManualNewOrderViewModel> _newOrderModel;
    layouts::ManualOrderLayout& _layout;
    game::orders::OrderSlot* _slot = nullptr;
    std::unique_ptr<SlotObserver> _slotObserver;
};

}  // namespace screens::orders::manual
