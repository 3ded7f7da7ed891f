/*
 * Runs the wine bar's order card from offer to acceptance. A SlotObserver reports orders entering
 * the slot; each one fills the layout and gets a fresh group of warehouse conditions, whose result
 * enables or disables the accept button. A tap accepts the slot's current order and hides the
 * card. Init must be called before taps or orders have any effect.
 */
#include "screens/orders/WineryOrderViewModel.h"

#include "game/winery/WineryModel.h"

namespace screens::orders {

WineryOrderViewModel::WineryOrderViewModel(winery::WineryOrderLayout& layout,
                                           game::warehouses::ContainerWarehouseServices& containerWarehouseServices,
                                           game::wallet::ResourceConfigsContainer& resourceConfigsContainer,
                                           game::conditions::UnitLogicFactory& logicFactory)
    : _layout(layout),
      _containerWarehouseServices(containerWarehouseServices),
      _resourceConfigsContainer(resourceConfigsContainer),
      _logicFactory(logicFactory) {
    DropConditions();
}

void WineryOrderViewModel::DropConditions() {
    // The first call comes from the constructor, when there is no group to dispose of yet.
    if (_resourceTracker) {
        _resourceTracker->Dispose();
    }
    _resourceTracker = std::make_shared<core::conditions::SequenceLogic>();
    _resourceTracker->OnChangeAvailable.Subscribe(*this, [this](bool available) { OnChangeInteractable(available); });
}

void WineryOrderViewModel::Init(game::orders::OrderSlot& slot) {
    DropConditions();
    _slot = &slot;
    _slotObserver = std::make_unique<SlotObserver>(slot, &_layout);
    // The observer has already announced an order that was waiting, before this subscription
    // existed. Init therefore calls OnOrderAdd itself further down.
    _slotObserver->OnOrderAdded.Subscribe(*this, [this](const game::orders::OrderPtr& order) { OnOrderAdd(order); });
    if (core::widgets::ButtonLayout* accept = _layout.ButtonAccept()) {
        accept->AddOnClickListener(*this, [this] { OnAccept(); });
    }
    _resourceTracker->Check(true);
    // The window is built after the bar's order may have been placed: it is offered at once.
    if (slot.CurrentOrder() && slot.CurrentOrder()->GetStatus() == game::orders::OrderStatus::None) {
        OnOrderAdd(slot.CurrentOrder());
    } else if (slot.CurrentOrder()) {
        // The observer has just switched the layout on for any order in the slot, so one that is
        // past the None status needs it switched off again.
        _layout.SetSceneObjectActive(false);
    }
}

void WineryOrderViewModel::OnOrderAdd(const game::orders::OrderPtr& order) {
    DropConditions();
    _layout.SetAvailable(*order);
    const game::orders::TransportationData& wanted = order->OrderData().TransportationsData();
    // Both conditions use the same key and amount. For 20 units of a good, the final warehouse
    // must hold 20 and the wine bar's warehouse must have space for 20.
    _resourceTracker->Add(_logicFactory.CreateCheckerForFinalWarehouse(wanted.Key, wanted.TargetValue));
    _resourceTracker->Add(_logicFactory.CheckingEmptySpaceInWarehouse(wanted.Key, wanted.TargetValue,
                                                                      game::winery::WineryModel::WineryWarehouseKey));
    _resourceTracker->Check(true);
    order->OnAccept().Subscribe(*this, [this](const game::orders::OrderPtr& accepted) { OnAcceptOrder(accepted); });
}

void WineryOrderViewModel::OnAccept() {
    // A tap can find the slot empty, and then nothing is accepted.
    if (_slot == nullptr || !_slot->CurrentOrder()) {
        return;
    }
    // A local copy, so the order being accepted stays the same even if the slot changes during
    // Accept.
    game::orders::OrderPtr order = _slot->CurrentOrder();
    order->Accept();
    _layout.SetSceneObjectActive(false);
}

void WineryOrderViewModel::OnAcceptOrder(const game::orders::OrderPtr& order) {
    // The subscription was made for this one order in OnOrderAdd, and it ends with its acceptance.
    order->OnAccept().Unsubscribe(*this);
    _layout.SetAccepted(*order);
}

void WineryOrderViewModel::OnChangeInteractable(bool interactable) {
    if (core::widgets::ButtonLayout* accept = _layout.ButtonAccept()) {
        accept->SetInteractable(interactable);
    }
}

}  // namespace screens::orders
