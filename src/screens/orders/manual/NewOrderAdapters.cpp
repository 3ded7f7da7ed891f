/*
 * Connects a manual order to its icon strip and its offer page, which share one ManualOrder and
 * work by offer index. The strip's adapter moves the order's selection, and the page's adapter
 * draws whatever offer the order then reports as selected. Accepting, doubling, accepting for an
 * advert and rejecting start from the page's buttons and end in calls on the order, with an
 * analytics event after an acceptance. Both adapters take a new order through SetData.
 */
#include "screens/orders/manual/NewOrderAdapters.h"

#include <functional>

#include "game/ads/AdTypes.h"
#include "game/analytics/EventParameter.h"
#include "game/analytics/EventRecords.h"

namespace screens::orders::manual {

namespace {

/// The icon strip's holder: the strip itself shows the selection.
class SwitcherHolder : public carousel::ControlViewHolder {
public:
    using ControlViewHolder::ControlViewHolder;

protected:
    void OnDispose() override {}
};

}  // namespace

/// The offer page's holder: disposing it drops the buttons' condition and every listener of the four buttons.
class NewOrderContentAdapter::ViewHolder : public carousel::ContentViewHolder {
public:
    // The callback captures the adapter that created this holder, so the holder has to be disposed
    // while that adapter still exists.
    explicit ViewHolder(std::function<void()> onDispose) : _onDispose(std::move(onDispose)) {}

protected:
    void OnDispose() override { _onDispose(); }

private:
    std::function<void()> _onDispose;
};

NewOrderControlAdapter::NewOrderControlAdapter(std::shared_ptr<game::orders::ManualOrder> order,
                                               carousel::CharacterSwitcherLayout& controlLayout,
                                               std::vector<std::string> icons)
    : _manualOrder(std::move(order)), _controlLayout(controlLayout), _characterConfigs(std::move(icons)) {}

// The order and the icons are replaced together because positions index both: the item count comes
// from the icons, while blocking and dimming go through the order's offers.
void NewOrderControlAdapter::SetData(std::shared_ptr<game::orders::ManualOrder> order, std::vector<std::string> icons) {
    _manualOrder = std::move(order);
    _characterConfigs = std::move(icons);
}

std::unique_ptr<carousel::ControlViewHolder> NewOrderControlAdapter::OnCreateViewHolder() {
    _controlLayout.AddButtonClickIcon([this, life = GetLife()](int index) {
        if (!life->alive) {
            return;
        }
        // The order is read from the member at the tap, so after SetData the same listener selects
        // in the new order. The selection moves before the strip is told to take the position.
        _manualOrder->Select(index);
        ForceSetPosition(index);
    });
    return std::make_unique<SwitcherHolder>(_controlLayout);
}

void NewOrderControlAdapter::OnInitViewHolder(carousel::ControlViewHolder& /*holder*/, int position) {
    // The checked access throws std::out_of_range for a position without an icon.
    _controlLayout.SetSprite(_characterConfigs.at(static_cast<std::size_t>(position)), position);
    UpdateIcons();
}

void NewOrderControlAdapter::OnUpdateViewHolder(carousel::ControlViewHolder& /*holder*/, int position) {
    _manualOrder->ManualData().SelectOrder(position);
    UpdateIcons();
    _manualOrder->Select(position);
}

// One flag per offer in offer order, true meaning blocked: with the middle one of three offers
// rejected the result is false, true, false. UpdateIcons passes the opposite value, as it sets
// whether an icon is enabled.
std::optional<std::vector<bool>> NewOrderControlAdapter::GetBlockedSelector() {
    std::vector<bool> blocked;
    for (const auto& offer : _manualOrder->ManualData().Orders) {
        blocked.push_back(offer->IsRejected);
    }
    return blocked;
}

void NewOrderControlAdapter::UpdateIcons() {
    const auto& offers = _manualOrder->ManualData().Orders;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        _controlLayout.SetEnabledIconByIndex(!offers[i]->IsRejected, static_cast<int>(i));
    }
}

NewOrderContentAdapter::NewOrderContentAdapter(std::shared_ptr<game::orders::ManualOrder> order,
                                               layouts::NewOrderLayout& layout, const ICustomerLooks& customers,
                                               game::wallet::ResourceConfigsContainer& resources,
                                               game::conditions::UnitLogicFactory& unitLogicFactory,
                                               game::ads::CommandAdsFactory& commandAdsFactory,
                                               game::analytics::IEventsService& events)
    : _layout(layout),
      _manualOrder(std::move(order)),
      _customers(customers),
      _resourceConfigsContainer(resources),
      _unitLogicFactory(unitLogicFactory),
      _commandAdsFactory(commandAdsFactory),
      _eventsService(events) {}

std::unique_ptr<carousel::ContentViewHolder> NewOrderContentAdapter::OnCreateViewHolder() {
    return std::make_unique<ViewHolder>([this] {
        if (_logicBlockButtons) {
            _logicBlockButtons->Dispose();
            // Left null so that a later ShowSelected does not dispose the same condition again.
            _logicBlockButtons.reset();
        }
        _layout.Dispose();
    });
}

void NewOrderContentAdapter::OnInitViewHolder(carousel::ContentViewHolder& /*holder*/) {
    ShowSelected();
    _layout.AddAcceptButtonClickListener(*this, [this] { Accept(1); });
    _layout.AddAcceptButtonX2ClickListener(*this, [this] { AcceptDoubled(); });
    _layout.AddAcceptButtonLootboxClickListener(*this, [this] { AcceptForAdvert(); });
    _layout.AddRejectButtonClickListener(*this, [this] { Reject(); });
}

void NewOrderContentAdapter::OnUpdateViewHolder(carousel::ContentViewHolder& /*holder*/, int position) {
    // Kept for Reject, which passes it to the order. The drawing below does not use it: it follows
    // the order's own selection, so that has to have moved already for the new offer to appear.
    CurrentPosition = position;
    ShowSelected();
}

void NewOrderContentAdapter::ShowSelected() {
    game::orders::OrderData& offer = _manualOrder->ManualData().Selected();
    const game::orders::RewardData& reward = offer.RewardData();
    if (reward.IsLootbox()) {
        _layout.SpecialOrder();
    } else {
        _layout.NormalOrder();
    }
    _layout.SetCharacter(_customers.Icon(offer.IndexCharacter), _customers.Phrase(offer.IndexPhrase));
    const game::orders::TransportationData& wanted = offer.TransportationsData();
    _layout.SetNeedResource(_resourceConfigsContainer.Resource(wanted.Key), wanted.TargetValue);
    // A lootbox offer leaves the reward list unset and relies on the special layout chosen above.
    if (!reward.IsLootbox()) {
        std::vector<layouts::NewOrderLayout::Reward> entries;
        for (const game::orders::ResourceData& entry : reward.Reward) {
            entries.emplace_back(entry.Key, entry.Value);
        }
        _layout.SetReward(entries);
    }
    // The previous offer's condition is disposed before it is replaced, otherwise it could go on
    // switching the accept buttons by the stock of a resource this offer does not want.
    if (_logicBlockButtons) {
        _logicBlockButtons->Dispose();
    }
    _logicBlockButtons = std::make_shared<core::conditions::SequenceLogic>();
    _logicBlockButtons->Add(_unitLogicFactory.CreateCheckerForFinalWarehouse(wanted.Key, wanted.TargetValue));
    // The listener is in place before the check, so the buttons can take their first state from
    // it. The condition asks the final warehouse for the wanted resource in the wanted amount.
    _logicBlockButtons->OnChangeAvailable.Subscribe(
        *this, [this](bool available) { _layout.SetInteractableAccepButtons(available); });
    _logicBlockButtons->Check(true);
}

// The multiplier is only reported here; changing the reward is up to the caller, as AcceptDoubled
// does.
void NewOrderContentAdapter::SendAccepted(game::orders::ManualOrder& order, double multiplier) {
    _eventsService.DesignEventWithParams(
        game::analytics::DataEventDesignWithParams(
            "order_accept", {game::analytics::EventParameter("multiplier", multiplier),
                             game::analytics::EventParameter("reward_type", order.GetReward().GetRewardType())}),
        game::analytics::EventsServiceType::Everything);
}

void NewOrderContentAdapter::Accept(double multiplier) {
    // The local pointer keeps the order alive through both calls, even if accepting it leads to
    // SetData putting another order in the member.
    std::shared_ptr<game::orders::ManualOrder> order = _manualOrder;
    order->Accept();
    SendAccepted(*order, multiplier);
}

void NewOrderContentAdapter::AcceptDoubled() {
    // Ties the advert to the order held at the tap without keeping it alive. If the page has moved
    // on to another order by the time the advert ends, that other order is not accepted by
    // mistake.
    std::weak_ptr<game::orders::ManualOrder> weak = _manualOrder;
    _commandAdsFactory.ShowReward(game::ads::AdUnitPlace("order_x2"))
        ->Execute([this, life = GetLife(), weak](bool success) {
            std::shared_ptr<game::orders::ManualOrder> order = weak.lock();
            // The order may have been settled or disposed during the advert, so acceptance needs a
            // successful advert, a living adapter and an order whose status is still None. The
            // null test comes before the calls on the order.
            if (!success || !life->alive || !order || order->IsDisposed() ||
                order->GetStatus() != game::orders::OrderStatus::None) {
                return;
            }
            // Multiplied before Accept, so that the order is accepted with the doubled reward
            // already in place.
            order->MultiplyReward(2);
            order->Accept();
            SendAccepted(*order, 2);
        });
}

// Follows the same path and the same guards as AcceptDoubled, but leaves the reward as it is and
// reports a multiplier of 1.
void NewOrderContentAdapter::AcceptForAdvert() {
    std::weak_ptr<game::orders::ManualOrder> weak = _manualOrder;
    _commandAdsFactory.ShowReward(game::ads::AdUnitPlace("order_lootbox"))
        ->Execute([this, life = GetLife(), weak](bool success) {
            std::shared_ptr<game::orders::ManualOrder> order = weak.lock();
            if (!success || !life->alive || !order || order->IsDisposed() ||
                order->GetStatus() != game::orders::OrderStatus::None) {
                return;
            }
            order->Accept();
            SendAccepted(*order, 1);
        });
}

void NewOrderContentAdapter::Reject() {
    std::shared_ptr<game::orders::ManualOrder> order = _manualOrder;
    // Rejects the offer at the position last shown, then announces the change so that the views
    // can catch up with it. The local pointer holds the order for the length of the call.
    order->Reject(CurrentPosition);
    NotifyDataUpdate();
}

}  // namespace screens::orders::manual
