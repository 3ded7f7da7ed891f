/*
 * Keeps the order panels in step with the order data and turns clicks into calls on the orders
 * service. The view services follow one pattern: subscribe to the data's updates, then refresh
 * once by hand, because an event does not replay what happened earlier. Several of them listen to
 * the same regular data, so their refreshes return early in statuses that belong to another panel,
 * while a switcher decides which panel is visible. Waiting-time and refresh callbacks are single
 * slots, not subscriptions, so their holder has to clear them when it goes.
 */
#include "game/orders/sets/SetPanelServices.h"

#include <stdexcept>

#include "core/extensions/LayoutGroupExtension.h"
#include "core/startup/ICoroutineRunner.h"
#include "engine/scene/SceneObject.h"
#include "game/ads/CommandAds.h"
#include "game/conditions/CheckingForResource.h"
#include "game/orders/OrderCustomers.h"
#include "game/orders/ResourcePricing.h"
#include "game/orders/sets/SetOrdersService.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "game/wallet/ResourceConfigsContainer.h"

namespace game::orders::sets {
namespace {

core::storage::Resource Amount(const char* id, double value) {
    core::storage::Resource resource(id);
    resource.Value = value;
    return resource;
}

// Looks from the offer beside `from` in the direction of `step`, which must not be 0 or the loop
// would not advance. With offer 0 rejected, 1 selected and 2 standing, step -1 gives false and
// step 1 gives true.
bool HasStandingOrder(const OrdersData& data, int from, int step) {
    const auto& orders = data.Orders();
    for (int i = from + step; i >= 0 && i < static_cast<int>(orders.size()); i += step) {
        if (!orders[static_cast<std::size_t>(i)]->IsRejected) {
            return true;
        }
    }
    return false;
}

}  // namespace

void RebuildUIService::Rebuild(engine::SceneObject& layout) { _runner.StartCoroutine(layout, RebuildRoutine(&layout)); }

engine::Routine RebuildUIService::RebuildRoutine(engine::SceneObject* layout) {
    // Waiting a frame lets the changes made to the panel during the current frame be counted in
    // the rebuild. The routine is started on the layout's own object, which it goes on using after
    // the wait.
    co_await engine::NextFrame();
    for (auto* group : layout->GetComponentsInChildren<engine::ui::LinearLayoutGroup>()) {
        core::extensions::ForceRebuild(*group);
    }
}

RefreshOrdersService::RefreshOrdersService(IOrdersService& service, INewOrderPanel& newOrder, IOrderWaitPanel& wait,
                                           IOrderPanel& delivery, IOrderPanel& reward, RebuildUIService& rebuild,
                                           const OrderSkipConfig& skip, wallet::PlayerResourcesModel& wallet,
                                           wallet::ResourceConfigsContainer& resources)
    : _service(service),
      _newOrder(newOrder),
      _wait(wait),
      _delivery(delivery),
      _reward(reward),
      _rebuild(rebuild),
      _skip(skip),
      _gems(std::make_shared<conditions::CheckingForResource>(
          wallet.GetObservable(resources.Resource("resources/hard")), FirstSkipCost)) {
    // The check starts with the first skip cost and reports changes in affordability, so the
    // button's present state is set separately right after subscribing.
    _gems->OnChangeAvailable.Subscribe(*this, [this](bool enough) { _wait.SetInteractableSkipForGems(enough); });
    _wait.SetInteractableSkipForGems(_gems->IsAvailable());
    // On each tick the price follows the time left, cut to whole seconds: 12.8 is priced as 12.
    // The same cost goes to the affordability check and to the label, so the button and the price
    // shown agree.
    _service.RegularOrdersEvents().OnUpdateTimeWaiting = [this](const core::clock::TimeTweener::TimeTweenerData& d) {
        const double cost = _skip.GetValue(static_cast<int>(d.LeftTime));
        _gems->SetNewValue(cost);
        _wait.SetTime(d.LeftTime);
        _wait.SetCostForSkip(cost);
    };
    OrdersData& data = _service.RegularOrdersData();
    data.OnStatusUpdate.Subscribe(*this, [this](Status status) { Switch(status); });
    // Shows the panel for the status already in the data, since the subscription reports later
    // changes alone. That status must be one that Switch knows.
    Switch(data.GetStatus());
}

// The time callback holds `this` and sits in the machine's events, which can outlive this service,
// so it is cleared here.
RefreshOrdersService::~RefreshOrdersService() {
    _service.RegularOrdersEvents().OnUpdateTimeWaiting = nullptr;
    _gems->Dispose();
}

// Picks one panel for a status, hides the others, then shows it. The three delivery statuses share
// a panel, so moving from PreDelivery to Delivery does not hide it in between.
void RefreshOrdersService::Switch(Status status) {
    ISetPanel* shown = nullptr;
    switch (status) {
        case Status::NewOrder:
            shown = &_newOrder;
            break;
        case Status::Waiting:
            shown = &_wait;
            break;
        case Status::PreDelivery:
        case Status::Delivery:
        case Status::Transportation:
            // Set before the panel is shown, and on every delivery status, so the look left from
            // an earlier transport does not carry over to the next set in the queue.
            _delivery.SetTransportationMode(status == Status::Transportation);
            shown = &_delivery;
            break;
        case Status::Reward:
            shown = &_reward;
            break;
        // Status::None and any value not listed above end here and throw, so the service needs
        // regular data that already has a panel status.
        default:
            throw std::runtime_error("!!!!!!!!!!!");
    }
    // The casts give the braced list one element type and let the addresses be compared with
    // `shown` as the same base.
    for (ISetPanel* panel : {static_cast<ISetPanel*>(&_newOrder), static_cast<ISetPanel*>(&_wait),
                             static_cast<ISetPanel*>(&_delivery), static_cast<ISetPanel*>(&_reward)}) {
        if (panel != shown) {
            panel->Show(false);
        }
    }
    shown->Show(true);
    // A panel without a root object is shown without a layout rebuild.
    if (engine::SceneObject* root = shown->Root()) {
        _rebuild.Rebuild(*root);
    }
}

OrderLayoutService::OrderLayoutService(IOrdersService& service, INewOrderPanel& panel,
                                       wallet::ResourceConfigsContainer& resources, CostResourceCalculator& cost,
                                       IWarehouseParamsCalculator& warehouse, ads::CommandAdsFactory& ads)
    : OrderLayoutServiceBase(resources, cost), _service(service), _panel(panel), _warehouse(warehouse), _ads(ads) {
    _panel.OnAccept.Subscribe(*this, [this] { Accept(1); });
    // Both advert buttons end in the same Accept; the multiplier is what separates a doubled
    // payment from a plain one.
    _panel.OnAcceptX2.Subscribe(*this, [this] { AcceptAfterAdvert(PlacementX2, 2); });
    _panel.OnAcceptLootbox.Subscribe(*this, [this] { AcceptAfterAdvert(PlacementLootbox, 1); });
    _panel.OnReject.Subscribe(*this, [this] { _service.RejectOrder(OrderType::Regular); });
    _service.RegularOrdersData().OnUpdate.Subscribe(*this, [this] { Refresh(); });
    Refresh();
}

void OrderLayoutService::Refresh() {
    OrdersData& data = _service.RegularOrdersData();
    if (data.Orders().empty()) {
        return;
    }
    const OrderData& order = data.GetCurrent();
    const auto customers = _service.Characters();
    // Characters returns one customer per offer, rejected ones included, so the selected index
    // fits both lists.
    _panel.SetCharacter(customers.at(static_cast<std::size_t>(data.SelectedOrder())));
    _panel.SetNeedResource(order.RequiredResource.Id, order.RequiredResource.Value);
    if (order.IsLootbox) {
        _panel.SpecialOrder();
    } else {
        _panel.NormalOrder();
        _panel.SetReward({Amount("resources/soft", GetIncomeSoft(order)),
                          Amount("resources/manager_coin", GetSpectacleCoin(order))});
    }
    // One warehouse entry has to cover the whole need; entries are not added up. For a need of 10,
    // two entries of 6 leave the button off and a single entry of 10 turns it on.
    _enough = false;
    for (const auto& held : _warehouse.AllResourcesInWarehouse().Value()) {
        _enough = _enough || (held.Id == order.RequiredResource.Id && held.Value >= order.RequiredResource.Value);
    }
    _panel.SetInteractableAcceptButtons(_enough);
}

// Fixes the payment at the moment of acceptance: an income of 50 with multiplier 2 is stored as
// 100 and later shown and paid as such.
void OrderLayoutService::Accept(double multiplier) {
    OrdersData& data = _service.RegularOrdersData();
    // The call may come from an advert that ended long after the click, so the offer is accepted
    // only while the round is still at its offers.
    if (data.Orders().empty() || data.GetStatus() != Status::NewOrder) {
        return;
    }
    const OrderData& order = data.GetCurrent();
    // A chest offer carries no payment, so the multiplier has no effect on it.
    if (order.IsLootbox) {
        _service.AcceptOrder(OrderType::Regular, {}, {});
        return;
    }
    _service.AcceptOrder(OrderType::Regular, Amount("resources/soft", GetIncomeSoft(order) * multiplier),
                         Amount("resources/manager_coin", GetSpectacleCoin(order) * multiplier));
}

void OrderLayoutService::AcceptAfterAdvert(const char* placement, double multiplier) {
    // The callback may run after this service is gone. It keeps its own copy of the life handle
    // and touches `this` only when that still says alive; a failed advert leaves the offer as it
    // was.
    _ads.ShowReward(ads::AdUnitPlace(placement))->Execute([this, life = GetLife(), multiplier](bool success) {
        if (success && life->alive) {
            Accept(multiplier);
        }
    });
}

CharacterSwitcherLayoutService::CharacterSwitcherLayoutService(OrdersService& service, ICharacterSwitcherPanel& panel)
    : _service(service), _panel(panel) {
    _panel.OnIconClick.Subscribe(*this, [this](int index) { _service.SelectOrder(index); });
    _panel.OnLeft.Subscribe(*this, [this] { _service.TryChangeSelectedOrderLeft(); });
    _panel.OnRight.Subscribe(*this, [this] { _service.TryChangeSelectedOrderRight(); });
    _service.RegularOrdersData().OnUpdate.Subscribe(*this, [this] { Refresh(); });
    // Sprites are replaced when the machine reports refreshed orders, while ordinary updates
    // change just the flags, arrows and selection. Sprites go first because Refresh addresses the
    // icons by index.
    _service.RegularOrdersEvents().OnRefreshOrders = [this](OrdersData&) {
        SetSprites();
        Refresh();
    };
    SetSprites();
    Refresh();
}

// The refresh callback is held by the machine's events and captures `this`, so it must not stay
// behind.
CharacterSwitcherLayoutService::~CharacterSwitcherLayoutService() {
    _service.RegularOrdersEvents().OnRefreshOrders = nullptr;
}

void CharacterSwitcherLayoutService::SetSprites() {
    std::vector<std::string> sprites;
    for (const CharacterConfig& customer : _service.Characters()) {
        sprites.push_back(customer.Character().Icon());
    }
    _panel.SetSprites(sprites);
}

void CharacterSwitcherLayoutService::Refresh() {
    const OrdersData& data = _service.RegularOrdersData();
    if (data.Orders().empty()) {
        return;
    }
    // Icon i stands for offer i. Rejected offers keep their place and are disabled, so the indexes
    // sent back by clicks still match the list.
    for (std::size_t i = 0; i < data.Orders().size(); ++i) {
        _panel.SetEnabledIconByIndex(!data.Orders()[i]->IsRejected, static_cast<int>(i));
    }
    // An arrow is enabled when an offer still stands on its side, the same rule by which the
    // service moves the selection, so an enabled arrow has somewhere to go.
    _panel.SetArrowsInteractable(HasStandingOrder(data, data.SelectedOrder(), -1),
                                 HasStandingOrder(data, data.SelectedOrder(), 1));
    _panel.Select(data.SelectedOrder());
}

OrderTakeViewService::OrderTakeViewService(IOrdersService& service, IOrderPanel& reward)
    : _service(service), _reward(reward) {
    // Taking moves the regular machine on from its current state; the wallet is not touched here.
    _reward.OnTake.Subscribe(*this, [this] { _service.RegularTakeReward(OrderType::Regular); });
    _service.RegularOrdersData().OnUpdate.Subscribe(*this, [this] { Refresh(); });
    Refresh();
}

void OrderTakeViewService::Dispose() {
    _reward.OnTake.Unsubscribe(*this);
    _service.RegularOrdersData().OnUpdate.Unsubscribe(*this);
}

// The panel is filled in the Reward status alone. The payment shown is the one stored at
// acceptance, so a doubled reward appears doubled.
void OrderTakeViewService::Refresh() {
    OrdersData& data = _service.RegularOrdersData();
    if (data.Orders().empty() || data.GetStatus() != Status::Reward) {
        return;
    }
    const OrderData& order = data.GetCurrent();
    if (order.IsLootbox) {
        // A chest order gets its own look and skips both resource and payment.
        _reward.LootboxLook();
        return;
    }
    _reward.SetResource(order.RequiredResource.Id, order.RequiredResource.Value);
    _reward.SetPayment(data.GetDelivery().Soft, data.GetDelivery().ManagerCoin);
}

OrderDeliveryViewService::OrderDeliveryViewService(IOrdersService& service, IOrderPanel& delivery)
    : _service(service), _delivery(delivery) {
    _service.RegularOrdersData().OnUpdate.Subscribe(*this, [this] { Refresh(); });
    Refresh();
}

void OrderDeliveryViewService::Dispose() { _service.RegularOrdersData().OnUpdate.Unsubscribe(*this); }

// Handles the three statuses between acceptance and reward and leaves the panel untouched in the
// rest. The caption gets the status, which lets the panel tell a queued set from one being loaded
// or driven.
void OrderDeliveryViewService::Refresh() {
    OrdersData& data = _service.RegularOrdersData();
    const Status status = data.GetStatus();
    if (data.Orders().empty() ||
        (status != Status::PreDelivery && status != Status::Delivery && status != Status::Transportation)) {
        return;
    }
    const OrderData& order = data.GetCurrent();
    _delivery.SetCaption(status, data.Type());
    if (order.IsLootbox) {
        _delivery.LootboxLook();
    } else {
        _delivery.SetPayment(data.GetDelivery().Soft, data.GetDelivery().ManagerCoin);
    }
    _delivery.SetResource(order.RequiredResource.Id, order.RequiredResource.Value);
    // Progress compares what has been loaded with what is required, and is shown for chest orders
    // too.
    _delivery.SetProgress(order.UploadedResource.Value, order.RequiredResource.Value);
}

AutoOrdersLayoutService::AutoOrdersLayoutService(IOrdersService& service, IAutoOrderPanel& panel,
                                                 wallet::ResourceConfigsContainer& resources,
                                                 CostResourceCalculator& cost)
    : OrderLayoutServiceBase(resources, cost), _service(service), _panel(panel) {
    // This slot holds one callback, so the service that fills it is the one heard; the destructor
    // empties it because the lambda captures `this`.
    _service.AutoOrdersEvents().OnUpdateTimeWaiting = [this](const core::clock::TimeTweener::TimeTweenerData& d) {
        _panel.SetTime(d.LeftTime, d.PassTime);
    };
    _panel.OnReject.Subscribe(*this, [this] { _service.RejectOrder(OrderType::Auto); });
    _service.AutoOrdersData().OnUpdate.Subscribe(*this, [this] { Refresh(); });
    Refresh();
}

AutoOrdersLayoutService::~AutoOrdersLayoutService() { _service.AutoOrdersEvents().OnUpdateTimeWaiting = nullptr; }

// Chooses the card's view by status, and goes on to fill in the order's details only while the set
// is queued or being loaded.
void AutoOrdersLayoutService::Refresh() {
    OrdersData& data = _service.AutoOrdersData();
    const Status status = data.GetStatus();
    switch (status) {
        case Status::NewOrder:
            _panel.NotUnlockedView();
            return;
        case Status::Waiting:
            _panel.WaitingView();
            return;
        case Status::PreDelivery:
        case Status::Delivery:
            break;
        // Once the truck is on its way the reject button goes and the details from the loading
        // stage stay as they are.
        case Status::Transportation:
            _panel.HideReject();
            return;
        // These statuses leave the card as it was last drawn; a value outside the known ones
        // throws.
        case Status::Reward:
        case Status::None:
            return;
        default:
            throw std::out_of_range("automatic order status " + std::to_string(static_cast<int>(status)));
    }
    if (data.Orders().empty()) {
        return;
    }
    const OrderData& order = data.GetCurrent();
    // This panel has no accept click to fix a price, so the payment is written into the delivery
    // on each refresh while queued or loading. The last amount written before transport is the one
    // that stands for the reward.
    data.GetDelivery().SetSoft(Amount("resources/soft", GetIncomeSoft(order)));
    _panel.SetProgress(order.UploadedResource.Value, order.RequiredResource.Value);
    _panel.SetCloudInfo(order.RequiredResource.Id, order.RequiredResource.Value);
    _panel.SetPayment(data.GetDelivery().Soft);
    _panel.SetQuantity(1);
    _panel.DeliveryView();
    // Both statuses share the delivery view and differ in the banner: still waiting for the
    // director's turn, or already let through.
    if (status == Status::PreDelivery) {
        _panel.SetInQueueBanner();
    } else {
        _panel.SetDeliveryBanner();
    }
}

}  // namespace game::orders::sets
