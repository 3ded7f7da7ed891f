#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/widgets/ButtonLayout.h"
#include "core/widgets/ButtonVariants.h"
#include "game/wallet/ResourceConfigsContainer.h"
#include "screens/orders/carousel/CharacterSwitcherLayout.h"
#include "screens/orders/layouts/ResourceLayouts.h"

namespace screens::orders::layouts {

/// The amounts of a plain offer: its two reward slots.
class NewOrderInfoLayout : public core::layouts::Layout {
public:
    void Describe(engine::Fields& f) override {
        f("OrderVolumeRootLayout", OrderVolumeRootLayout);
        f("SpectaclesRootLayout", SpectaclesRootLayout);
    }
    engine::Ref<layouts::OrderVolumeRootLayout> OrderVolumeRootLayout;
    engine::Ref<layouts::SpectaclesRootLayout> SpectaclesRootLayout;
};

/// The picture of an offer that pays with a lootbox.
class NewOrderSpecialLayout : public core::layouts::Layout {
public:
    void Describe(engine::Fields& f) override { f("IconResource", IconResource); }
    engine::Ref<engine::ui::Image> IconResource;
};

/// One offer of a manual order: the customer and what they say, the wanted goods, the reward, and the buttons. A
/// plain offer is accepted as it is or doubled after an advert; a lootbox offer only after an advert.
class NewOrderLayout : public core::layouts::Layout, public engine::IDisposable {
public:
    /// A reward entry: resource id and amount.
    using Reward = std::pair<std::string, double>;

    void NormalOrder();
    void SpecialOrder();
    void SetCharacter(std::string icon, std::string phrase);
    void SetNeedResource(const core::resources::IResourceConfig& config, double value);
    /// At most two entries: the first fills the soft slot, the second the other; more is a programming error and
    /// throws `std::invalid_argument`.
    void SetReward(const std::vector<Reward>& rewards);
    void SetInteractableAccepButtons(bool interactable);
    void AddAcceptButtonClickListener(const engine::Owner& owner, std::function<void()> action);
    void AddAcceptButtonLootboxClickListener(const engine::Owner& owner, std::function<void()> action);
    void AddAcceptButtonX2ClickListener(const engine::Owner& owner, std::function<void()> action);
    void AddRejectButtonClickListener(const engine::Owner& owner, std::function<void()> action);
    /// Takes every listener off the four buttons.
    void Dispose() override;

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;

    engine::Ref<engine::ui::Text> Message;
    engine::Ref<engine::ui::Text> NeedCount;
    engine::Ref<engine::ui::Text> NeedResource;
    engine::Ref<engine::ui::Image> ResourceIcon;

private:
    engine::Ref<engine::ui::Image> _imageCharacter;
    engine::Ref<core::widgets::ButtonLayout> _buttonAccept;
    engine::Ref<core::widgets::ButtonLayout> _buttonAcceptAds;
    engine::Ref<core::widgets::ButtonLayout> _buttonDobleCost;
    engine::Ref<core::widgets::ButtonLayout> _buttonReject;
    engine::Ref<NewOrderInfoLayout> _orderVolumeContainer;
    engine::Ref<NewOrderSpecialLayout> _orderSpecialContainer;
    engine::Ref<OrderVolumeRootLayout> _softReward;
    engine::Ref<SpectaclesRootLayout> _hardReward;
    game::wallet::ResourceConfigsContainer* _container = nullptr;
    core::formatting::DoubleExtensions _ownFormat;
    const core::formatting::DoubleExtensions* _format = &_ownFormat;
};

/// The new-order face of the manual panel: the customer icons and the offer page.
class NewManualOrderLayout : public core::layouts::Layout {
public:
    void Describe(engine::Fields& f) override {
        f("CharacterSwitcher", CharacterSwitcher);
        f("NewOrderLayout", NewOrderLayout);
    }
    engine::Ref<carousel::CharacterSwitcherLayout> CharacterSwitcher;
    engine::Ref<layouts::NewOrderLayout> NewOrderLayout;
};

/// The wait face of the manual panel: the countdown to the next order and the two ways to skip it.
class OrderWaitLayout : public core::layouts::Layout {
public:
    void SetTime(double seconds);
    void SetCostForSkip(double cost);
    void SetInteractableSkipForGems(bool interactable);

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;

    engine::Ref<core::widgets::ButtonWithText> ButtonGetForGems;
    engine::Ref<core::widgets::ButtonLayout> ButtonGetForAds;
    engine::Ref<engine::ui::Image> ManagerImage;
    engine::Ref<engine::ui::Text> TimeToNewOrder;
    engine::Ref<engine::ui::Text> Message;

private:
    engine::Ref<TimeLayout> _timeLayout;
    core::formatting::DoubleExtensions _ownFormat;
    const core::formatting::DoubleExtensions* _format = &_ownFormat;
};

/// The manual panel: its new-order face and its wait face.
class ManualOrderLayout : public core::layouts::Layout {
public:
    void Describe(engine::Fields& f) override {
        f("NewOrderLayout", NewOrderLayout);
        f("WaitLayout", WaitLayout);
    }
    engine::Ref<NewManualOrderLayout> NewOrderLayout;
    engine::Ref<OrderWaitLayout> WaitLayout;
};

}  // namespace screens::orders::layouts
