/*
 * Fills the order panels from an order's data: the wanted goods in a dialog, the progress as text
 * and bar, and the reward in up to two slots. The delivery and reward faces share the same reward
 * and dialog helpers, StatusCurrentOrderLayout chooses which face is active, and QueueLayout
 * spreads waiting orders over its rows. Resource configs and chest pictures are looked up in
 * Inject, so an order set before it is shown without them. Scene references are optional and
 * checked before use.
 */
#include "screens/orders/layouts/CurrentOrderLayouts.h"

#include <cmath>

#include "engine/container/Container.h"
#include "engine/runtime/Cast.h"
#include "engine/scene/RefField.h"

namespace screens::orders::layouts {

namespace {

// The result is borrowed from the container and is null when there is none, which callers have to
// allow for.
const core::resources::IResourceConfig* Wanted(game::wallet::ResourceConfigsContainer* container,
                                               game::orders::IOrder& order) {
    if (container == nullptr) {
        return nullptr;
    }
    auto& data = order.OrderData();
    return &container->Resource(data.TransportationsData().Key);
}

void SetWantedDialog(OrderDialogLayout* dialog, game::wallet::ResourceConfigsContainer* container,
                     game::orders::IOrder& order) {
    if (dialog == nullptr) {
        return;
    }
    const core::resources::IResourceConfig* wanted = Wanted(container, order);
    auto& data = order.OrderData();
    // The target amount does not depend on the container, so it is shown even when the goods
    // cannot be looked up.
    dialog->SetValue(wanted != nullptr ? wanted->GetName() : std::string(), wanted,
                     data.TransportationsData().TargetValue);
}

}  // namespace

// A chest takes precedence over resources: its branch returns before the resource list is read,
// and it hides the second slot, which an earlier order may have left on.
void RewardHandler::SetReward(const game::orders::RewardData& reward) {
    if (reward.IsLootbox()) {
        if (_softLayout != nullptr) {
            _softLayout->SetActive(true);
            _softLayout->SetLootboxSprite(_lootboxes != nullptr ? _lootboxes->LootboxIcon(reward.LootboxType)
                                                                : std::string());
        }
        if (_managerLayout != nullptr) {
            _managerLayout->SetActive(false);
        }
        return;
    }
    OrderResourceRootLayout* slots[] = {_softLayout, _managerLayout};
    // Both slots go off first, so a shorter reward leaves nothing of the previous one behind:
    // after two resources, a reward of one brings back the first slot alone.
    for (OrderResourceRootLayout* slot : slots) {
        if (slot != nullptr) {
            slot->SetActive(false);
        }
    }
    // Resource i belongs to slot i, so a third resource is not shown, and one whose slot is
    // missing is skipped instead of moving to the other slot. Without a container both slots stay
    // hidden.
    for (std::size_t i = 0; i < reward.Reward.size() && i < 2; ++i) {
        if (slots[i] == nullptr || _container == nullptr) {
            continue;
        }
        slots[i]->SetActive(true);
        slots[i]->SetResource(_container->Resource(reward.Reward[i].Key), reward.Reward[i].Value);
    }
}

void OrderLayout::SetDeliveryProgress(double current, double max) {
    if (!OrderProgress) {
        return;
    }
    if (OrderProgress->ProgressText && OrderProgress->ProgressText->Text) {
        // The text drops the fraction while the bar keeps it, so 9.9 of 10 reads "9 / 10" with the
        // bar at 0.99. A plain cast of a double outside the integer's range is undefined in C++,
        // hence the saturating one.
        OrderProgress->ProgressText->Text->SetText(std::to_string(engine::SaturatingCast<std::int64_t>(current)) +
                                                   " / " + std::to_string(engine::SaturatingCast<std::int64_t>(max)));
    }
    if (OrderProgress->ProgressView) {
        OrderProgress->ProgressView->SetValue(static_cast<float>(core::widgets::Fraction(current, max)));
    }
}

void OrderLayout::SetDialog(game::orders::IOrder& order) { SetWantedDialog(_dialogLayout.Get(), _container, order); }

// The handler only borrows its pointers and is built anew for each use, so it works with whatever
// Inject has stored by then.
RewardHandler OrderLayout::MakeRewardHandler() const {
    return RewardHandler(_orderVolumeRootLayoutSoft.Get(), _orderVolumeRootLayoutManager.Get(), _container, _lootboxes);
}

void OrderLayout::Describe(engine::Fields& f) {
    f("_captionText", _captionText);
    f("_buttonReject", _buttonReject);
    f("_dialogLayout", _dialogLayout);
    f("_orderVolumeRootLayoutSoft", _orderVolumeRootLayoutSoft);
    f("_orderVolumeRootLayoutManager", _orderVolumeRootLayoutManager);
    f("OrderProgress", OrderProgress);
}

void OrderLayout::Inject(engine::Container& container) {
    _container = container.TryResolve<game::wallet::ResourceConfigsContainer>();
    _lootboxes = container.TryResolve<ILootboxIcons>();
    if (_captionText) {
        _captionText->SetText(_deliveryOrderText);
    }
}

void DeliveryOrderLayout::SetOrder(game::orders::IOrder& order) {
    // The reject button is hidden again on every repaint, so an order shown on this face cannot be
    // rejected from it.
    if (_buttonReject) {
        _buttonReject->SetActive(false);
    }
    auto& data = order.OrderData();
    const game::orders::TransportationData& wanted = data.TransportationsData();
    SetDeliveryProgress(wanted.CompletedValue, wanted.TargetValue);
    MakeRewardHandler().SetReward(data.RewardData());
    SetDialog(order);
}

void OrderRewardLayout::SetOrder(game::orders::IOrder& order) {
    // This also runs while the reward face is hidden, because ExecuteViewModel fills both faces on
    // each repaint. The button therefore follows the order's status, not the visibility of the
    // face.
    if (_buttonTake) {
        _buttonTake->SetActive(order.GetStatus() == game::orders::OrderStatus::Completed);
    }
    auto& data = order.OrderData();
    RewardHandler(_orderVolumeRootLayoutSoft.Get(), _orderVolumeRootLayoutManager.Get(), _container, _lootboxes)
        .SetReward(data.RewardData());
    SetWantedDialog(_dialogLayout.Get(), _container, order);
}

OrderRewardLayout& OrderRewardLayout::AddTakeListener(const engine::Owner& owner, std::function<void()> action) {
    if (_buttonTake) {
        _buttonTake->AddOnClickListener(owner, std::move(action));
    }
    return *this;
}

void OrderRewardLayout::Describe(engine::Fields& f) {
    f("_captionText", _captionText);
    f("_buttonTake", _buttonTake);
    f("_orderVolumeRootLayoutSoft", _orderVolumeRootLayoutSoft);
    f("_orderVolumeRootLayoutManager", _orderVolumeRootLayoutManager);
    f("_dialogLayout", _dialogLayout);
}

void OrderRewardLayout::Inject(engine::Container& container) {
    _container = container.TryResolve<game::wallet::ResourceConfigsContainer>();
    _lootboxes = container.TryResolve<ILootboxIcons>();
    if (_captionText) {
        _captionText->SetText(_completeOrderText);
    }
}

// None leaves both faces as they were. Of the other statuses, Completed turns the reward face on
// and the delivery face off, and the rest do the opposite.
void StatusCurrentOrderLayout::SwitchByOrderStatus(game::orders::OrderStatus status) {
    if (status == game::orders::OrderStatus::None) {
        return;
    }
    const bool delivered = status == game::orders::OrderStatus::Completed;
    if (DeliveryOrderLayout) {
        DeliveryOrderLayout->SetSceneObjectActive(!delivered);
    }
    if (OrderRewardLayout) {
        OrderRewardLayout->SetSceneObjectActive(delivered);
    }
}

void QueueElementLayout::SetOrder(game::orders::IOrder& order) {
    if (!Dialog) {
        return;
    }
    auto& data = order.OrderData();
    const game::orders::TransportationData& wanted = data.TransportationsData();
    Dialog->SetValue("", _container != nullptr ? &_container->Resource(wanted.Key) : nullptr, wanted.TargetValue);
}

void QueueElementLayout::Inject(engine::Container& container) {
    _container = container.TryResolve<game::wallet::ResourceConfigsContainer>();
}

// Each button captures its row number by value, so one registration serves however the orders
// move: the button of row 1 reports 1 whichever order stands there. The receiver has to map the
// number to an order, as QueueViewModel does with its copy of the queue.
void QueueLayout::AddRejectListeners(const engine::Owner& owner, const std::function<void(int)>& onReject) {
    for (std::size_t i = 0; i < ElementLayouts.size(); ++i) {
        if (ElementLayouts[i] && ElementLayouts[i]->ButtonReject) {
            const int index = static_cast<int>(i);
            ElementLayouts[i]->ButtonReject->AddOnClickListener(owner, [onReject, index] { onReject(index); });
        }
    }
}

void QueueLayout::SetQueueData(const std::vector<game::orders::OrderPtr>& orders) {
    // Every row is hidden before filling, so rows beyond a shortened queue do not keep their old
    // orders.
    for (const auto& row : ElementLayouts) {
        if (row) {
            row->SetSceneObjectActive(false);
        }
    }
    // The shorter list sets the limit: five orders on three rows show the first three, and two
    // orders leave the third row hidden.
    const std::size_t shown = std::min(orders.size(), ElementLayouts.size());
    for (std::size_t i = 0; i < shown; ++i) {
        // A missing row or a null order leaves a gap instead of shifting later orders up. Row
        // number and queue index thus stay equal, which the reject listeners depend on.
        if (ElementLayouts[i] && orders[i]) {
            ElementLayouts[i]->SetSceneObjectActive(true);
            ElementLayouts[i]->SetOrder(*orders[i]);
        }
    }
}

}  // namespace screens::orders::layouts
