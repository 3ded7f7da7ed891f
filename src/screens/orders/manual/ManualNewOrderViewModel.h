#pragma once

#include <memory>

#include "engine/runtime/Owner.h"
#include "screens/orders/carousel/ControlDeskSwitchableViewModel.h"
#include "screens/orders/manual/NewOrderAdapters.h"

namespace screens::orders::manual {

/// The new-order face of the manual panel: while the slot's order is still on offer it shows its three offers
/// through the icon strip and the offer page, and it hides the face once an offer is accepted. The two adapters
/// are made with the first order and handed every later one.
class ManualNewOrderViewModel : public engine::Owner {
public:
    ENGINE_INJECT(ManualNewOrderViewModel(
        layouts::NewManualOrderLayout& newManualOrderLayout, game::analytics::IEventsService& eventsService,
        const ICustomerLooks& customers, game::wallet::ResourceConfigsContainer& resourceConfigsContainer,
        game::conditions::UnitLogicFactory& unitLogicFactory, game::ads::CommandAdsFactory& commandAdsFactory));

    /// Follows `order`'s status from now on, and shows it.
    void Init(const std::shared_ptr<game::orders::ManualOrder>& order);
    /// Stops following `order`, if it is the one followed: a record that left its slot no longer moves the face.
    void Forget(const game::orders::IOrder& order);

    NewOrderControlAdapter* ControlAdapter() const { return _controlAdapter.get(); }
    NewOrderContentAdapter* ContentAdapter() const { return _contentAdapter.get(); }

private:
    void Show(const std::shared_ptr<game::orders::ManualOrder>& order);

    layouts::NewManualOrderLayout& _newManualOrderLayout;
    carousel::ControlDeskSwitchableViewModel _controlDesk;
    game::analytics::IEventsService& _eventsService;
    const ICustomerLooks& _customers;
    game::wallet::ResourceConfigsContainer& _resourceConfigsContainer;
    game::conditions::UnitLogicFactory& _unitLogicFactory;
    game::ads::CommandAdsFactory& _commandAdsFactory;
    std::unique_ptr<NewOrderControlAdapter> _controlAdapter;
    std::unique_ptr<NewOrderContentAdapter> _contentAdapter;
    const game::orders::IOrder* _followed = nullptr;
    game::orders::IOrderData* _followedData = nullptr;
    engine::Connection _statusChanged;
};

}  // namespace screens::orders::manual
