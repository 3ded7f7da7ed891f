/*
 * Shows the offers of the followed manual order and keeps the face in step with that order's
 * status. Init drops the previous order, subscribes to the new one and shows it; each later status
 * change runs Show again. Show either hides the face or passes the order to the two adapters,
 * which are created once and then reused.
 */
#include "screens/orders/manual/ManualNewOrderViewModel.h"

namespace screens::orders::manual {

ManualNewOrderViewModel::ManualNewOrderViewModel(layouts::NewManualOrderLayout& newManualOrderLayout,
                                                 game::analytics::IEventsService& eventsService,
                                                 const ICustomerLooks& customers,
                                                 game::wallet::ResourceConfigsContainer& resourceConfigsContainer,
                                                 game::conditions::UnitLogicFactory& unitLogicFactory,
                                                 game::ads::CommandAdsFactory& commandAdsFactory)
    : _newManualOrderLayout(newManualOrderLayout),
      _eventsService(eventsService),
      _customers(customers),
      _resourceConfigsContainer(resourceConfigsContainer),
      _unitLogicFactory(unitLogicFactory),
      _commandAdsFactory(commandAdsFactory) {}

void ManualNewOrderViewModel::Init(const std::shared_ptr<game::orders::ManualOrder>& order) {
    if (_followed != nullptr) {
        Forget(*_followed);
    }
    _followed = order.get();
    _followedData = &order->OrderData();
    // The callback holds a weak pointer, so the subscription does not keep the order alive by
    // itself.
    std::weak_ptr<game::orders::ManualOrder> weak = order;
    _statusChanged = order->OrderData().StatusChanged().Subscribe(*this, [this, weak](game::orders::IOrderData&) {
        if (std::shared_ptr<game::orders::ManualOrder> live = weak.lock()) {
            Show(live);
        }
    });
    // Shows the present state at once, without waiting for a status change.
    Show(order);
}

void ManualNewOrderViewModel::Forget(const game::orders::IOrder& order) {
    // Orders are compared by address, so a late removal of an older order cannot cut off the one
    // followed now. The stored pointers own nothing, so this must run while the followed order
    // still exists.
    if (_followed != &order || _followedData == nullptr) {
        return;
    }
    _followedData->StatusChanged().Unsubscribe(_statusChanged);
    _followed = nullptr;
    _followedData = nullptr;
}

void ManualNewOrderViewModel::Show(const std::shared_ptr<game::orders::ManualOrder>& order) {
    // None is the status of an order still on offer; with any other the face is hidden and the
    // adapters keep their last data.
    if (order->OrderData().Status() != game::orders::OrderStatus::None) {
        _newManualOrderLayout.SetSceneObjectActive(false);
        return;
    }
    _newManualOrderLayout.SetSceneObjectActive(true);
    // One icon per offer, in the order of the offers, so an icon's position matches its offer's
    // index.
    std::vector<std::string> icons;
    for (const auto& offer : order->ManualData().Orders) {
        icons.push_back(_customers.Icon(offer->IndexCharacter));
    }
    carousel::CharacterSwitcherLayout& switcher = *_newManualOrderLayout.CharacterSwitcher;
    if (!_controlAdapter) {
        _controlAdapter = std::make_unique<NewOrderControlAdapter>(order, switcher, icons);
    } else {
        _controlAdapter->SetData(order, icons);
        // The adapter takes the new data, but on this path the strip's pictures are set
        // separately.
        switcher.SetSprites(icons);
    }
    if (!_contentAdapter) {
        _contentAdapter = std::make_unique<NewOrderContentAdapter>(
            order, *_newManualOrderLayout.NewOrderLayout, _customers, _resourceConfigsContainer, _unitLogicFactory,
            _commandAdsFactory, _eventsService);
    } else {
        _contentAdapter->SetData(order);
    }
    _controlDesk.SetControlAdapter(*_controlAdapter);
    _controlDesk.SetContentAdapter(*_contentAdapter);
    // Comes last, once both adapters hold this order and the desk has been given both.
    _contentAdapter->NotifyDataUpdate();
}

}  // namespace screens::orders::manual
