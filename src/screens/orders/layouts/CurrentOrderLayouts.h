#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/widgets/ButtonLayout.h"
#include "core/widgets/ProgressBars.h"
#include "game/orders/IOrder.h"
#include "game/wallet/ResourceConfigsContainer.h"
#include "screens/orders/layouts/NewOrderLayouts.h"

namespace screens::orders::layouts {

/// Where the order panels find the picture of a chest.
class ILootboxIcons {
public:
    virtual ~ILootboxIcons() = default;
    virtual std::string LootboxIcon(game::orders::TypeLootbox type) const = 0;
};

/// Fills two reward slots from an order's reward: a chest shows its picture alone in the first slot, resources
/// fill the first and second slot in list order.
class RewardHandler {
public:
    RewardHandler(OrderResourceRootLayout* softLayout, OrderResourceRootLayout* managerLayout,
                  game::wallet::ResourceConfigsContainer* container, const ILootboxIcons* lootboxes)
        : _softLayout(softLayout), _managerLayout(managerLayout), _container(container), _lootboxes(lootboxes) {}

    void SetReward(const game::orders::RewardData& reward);

private:
    OrderResourceRootLayout* _softLayout;
    OrderResourceRootLayout* _managerLayout;
    game::wallet::ResourceConfigsContainer* _container;
    const ILootboxIcons* _lootboxes;
};

/// The base of the order being loaded and delivered: its caption, progress, reward slots and wanted goods.
class OrderLayout : public core::layouts::Layout {
public:
    /// "3 / 10" from the whole parts, and the bar at 0.39 for 3.9 of 10.
    void SetDeliveryProgress(double current, double max);

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;

    std::string _deliveryOrderText = "DELIVERY ORDER";

protected:
    void SetDialog(game::orders::IOrder& order);
    RewardHandler MakeRewardHandler() const;

    engine::Ref<engine::ui::Text> _captionText;
    engine::Ref<core::widgets::ButtonLayout> _buttonReject;
    engine::Ref<OrderDialogLayout> _dialogLayout;
    engine::Ref<OrderVolumeRootLayout> _orderVolumeRootLayoutSoft;
    engine::Ref<OrderVolumeRootLayout> _orderVolumeRootLayoutManager;
    engine::Ref<core::widgets::ProgressBarView> OrderProgress;
    game::wallet::ResourceConfigsContainer* _container = nullptr;
    const ILootboxIcons* _lootboxes = nullptr;
};

/// The order being loaded and delivered.
class DeliveryOrderLayout : public OrderLayout {
public:
    void SetOrder(game::orders::IOrder& order);
};

/// The delivered order that waits for Take.
class OrderRewardLayout : public core::layouts::Layout {
public:
    void SetOrder(game::orders::IOrder& order);
    OrderRewardLayout& AddTakeListener(const engine::Owner& owner, std::function<void()> action);

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;

    std::string _completeOrderText = "COMPLETE ORDER";

private:
    engine::Ref<engine::ui::Text> _captionText;
    engine::Ref<core::widgets::ButtonLayout> _buttonTake;
    engine::Ref<OrderVolumeRootLayout> _orderVolumeRootLayoutSoft;
    engine::Ref<OrderVolumeRootLayout> _orderVolumeRootLayoutManager;
    engine::Ref<OrderDialogLayout> _dialogLayout;
    game::wallet::ResourceConfigsContainer* _container = nullptr;
    const ILootboxIcons* _lootboxes = nullptr;
};

/// The current-order panel: the delivery face while the order is under way, the reward face once delivered.
class StatusCurrentOrderLayout : public core::layouts::Layout {
public:
    void SwitchByOrderStatus(game::orders::OrderStatus status);

    void Describe(engine::Fields& f) override {
        f("DeliveryOrderLayout", DeliveryOrderLayout);
        f("OrderRewardLayout", OrderRewardLayout);
    }

    engine::Ref<layouts::DeliveryOrderLayout> DeliveryOrderLayout;
    engine::Ref<layouts::OrderRewardLayout> OrderRewardLayout;
};

/// One waiting order of the queue: the wanted goods and a reject button.
class QueueElementLayout : public core::layouts::Layout {
public:
    void SetOrder(game::orders::IOrder& order);

    void Describe(engine::Fields& f) override {
        f("Dialog", Dialog);
        f("ButtonReject", ButtonReject);
    }
    void Inject(engine::Container& container) override;

    engine::Ref<OrderDialogLayout> Dialog;
    engine::Ref<core::widgets::ButtonLayout> ButtonReject;

private:
    game::wallet::ResourceConfigsContainer* _container = nullptr;
};

/// The queue of accepted orders waiting for the loaders, a row each as far as the rows go.
class QueueLayout : public core::layouts::Layout {
public:
    void AddRejectListeners(const engine::Owner& owner, const std::function<void(int)>& onReject);
    void SetQueueData(const std::vector<game::orders::OrderPtr>& orders);

    void Describe(engine::Fields& f) override { f("ElementLayouts", ElementLayouts); }

    std::vector<engine::Ref<QueueElementLayout>> ElementLayouts;
};

}  // namespace screens::orders::layouts
