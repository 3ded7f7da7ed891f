#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/conditions/SequenceLogic.h"
#include "game/ads/CommandAds.h"
#include "game/analytics/IEventsService.h"
#include "game/conditions/UnitLogicFactory.h"
#include "game/orders/Order.h"
#include "game/wallet/ResourceConfigsContainer.h"
#include "screens/orders/carousel/Adapters.h"
#include "screens/orders/carousel/CharacterSwitcherLayout.h"
#include "screens/orders/layouts/NewOrderLayouts.h"
#include "screens/orders/manual/CustomerLooks.h"

namespace screens::orders::manual {

/// The customer icons of a manual order: one per offer, a rejected offer's icon takes no tap and the arrows step
/// over it. Selecting an icon selects that offer in the order.
class NewOrderControlAdapter : public carousel::ControlAdapter<carousel::ControlViewHolder> {
public:
    NewOrderControlAdapter(std::shared_ptr<game::orders::ManualOrder> order,
                           carousel::CharacterSwitcherLayout& controlLayout, std::vector<std::string> icons);

    void SetData(std::shared_ptr<game::orders::ManualOrder> order, std::vector<std::string> icons);

protected:
    void OnUpdateViewHolder(carousel::ControlViewHolder& holder, int position) override;
    void OnInitViewHolder(carousel::ControlViewHolder& holder, int position) override;
    std::unique_ptr<carousel::ControlViewHolder> OnCreateViewHolder() override;
    std::optional<std::vector<bool>> GetBlockedSelector() override;
    int GetItemCount() override { return static_cast<int>(_characterConfigs.size()); }
    void OnDispose() override {}

private:
    void UpdateIcons();

    std::shared_ptr<game::orders::ManualOrder> _manualOrder;
    carousel::CharacterSwitcherLayout& _controlLayout;
    std::vector<std::string> _characterConfigs;
};

/// The page that shows the selected offer of a manual order and its four buttons. The buttons are wired once and
/// act on whichever order the adapter holds at the time of the tap.
class NewOrderContentAdapter : public carousel::ContentAdapter<carousel::ContentViewHolder> {
public:
    NewOrderContentAdapter(std::shared_ptr<game::orders::ManualOrder> order, layouts::NewOrderLayout& layout,
                           const ICustomerLooks& customers, game::wallet::ResourceConfigsContainer& resources,
                           game::conditions::UnitLogicFactory& unitLogicFactory,
                           game::ads::CommandAdsFactory& commandAdsFactory, game::analytics::IEventsService& events);

    void SetData(std::shared_ptr<game::orders::ManualOrder> order) { _manualOrder = std::move(order); }
    int CurrentPosition = 0;

protected:
    std::unique_ptr<carousel::ContentViewHolder> OnCreateViewHolder() override;
    void OnInitViewHolder(carousel::ContentViewHolder& holder) override;
    void OnUpdateViewHolder(carousel::ContentViewHolder& holder, int position) override;
    int GetItemCount() override { return static_cast<int>(_manualOrder->ManualData().Orders.size()); }
    /// Nothing to release beyond the holder.
    void OnDispose() override {}

private:
    class ViewHolder;

    void ShowSelected();
    void Accept(double multiplier);
    void AcceptDoubled();
    void AcceptForAdvert();
    void Reject();
    void SendAccepted(game::orders::ManualOrder& order, double multiplier);

    layouts::NewOrderLayout& _layout;
    std::shared_ptr<game::orders::ManualOrder> _manualOrder;
    const ICustomerLooks& _customers;
    game::wallet::ResourceConfigsContainer& _resourceConfigsContainer;
    game::conditions::UnitLogicFactory& _unitLogicFactory;
    game::ads::CommandAdsFactory& _commandAdsFactory;
    game::analytics::IEventsService& _eventsService;
    std::shared_ptr<core::conditions::SequenceLogic> _logicBlockButtons;
};

}  // namespace screens::orders::manual
