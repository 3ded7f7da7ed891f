/*
 * Fills and switches the two faces of the manual order panel: the page of a single offer and the
 * page of the wait for the next one. NormalOrder and SpecialOrder choose which accept buttons and
 * which reward area are visible, the setters fill texts and pictures, and the listener methods
 * hand clicks to the caller. Widget references are tested before use, so a page laid out without
 * one of them just leaves that part out. Inject may swap the built-in number format for a shared
 * one; amounts written before that keep their text.
 */
#include "screens/orders/layouts/NewOrderLayouts.h"

#include <stdexcept>

#include "engine/container/Container.h"
#include "engine/scene/RefField.h"

namespace screens::orders::layouts {

namespace {

void SetButtonActive(const engine::Ref<core::widgets::ButtonLayout>& button, bool active) {
    if (button) {
        button->SetActive(active);
    }
}

// Takes a raw base pointer so that references to different layout classes can share one helper
// through Get().
void SetLayoutActive(core::layouts::Layout* layout, bool active) {
    if (layout != nullptr) {
        layout->SetSceneObjectActive(active);
    }
}

// Without the button the action is dropped, and the caller is not told.
void Listen(const engine::Ref<core::widgets::ButtonLayout>& button, const engine::Owner& owner,
            std::function<void()> action) {
    if (button) {
        button->AddOnClickListener(owner, std::move(action));
    }
}

}  // namespace

// Sets the same three accept buttons and two containers as SpecialOrder, each explicitly, so
// either can follow the other on a reused page with nothing left over. Neither touches the reject
// button.
void NewOrderLayout::NormalOrder() {
    SetButtonActive(_buttonAccept, true);
    SetButtonActive(_buttonAcceptAds, false);
    SetButtonActive(_buttonDobleCost, true);
    SetLayoutActive(_orderVolumeContainer.Get(), true);
    SetLayoutActive(_orderSpecialContainer.Get(), false);
}

void NewOrderLayout::SpecialOrder() {
    SetButtonActive(_buttonAccept, false);
    SetButtonActive(_buttonAcceptAds, true);
    SetButtonActive(_buttonDobleCost, false);
    SetLayoutActive(_orderVolumeContainer.Get(), false);
    SetLayoutActive(_orderSpecialContainer.Get(), true);
}

void NewOrderLayout::SetCharacter(std::string icon, std::string phrase) {
    if (_imageCharacter) {
        _imageCharacter->SetSprite(std::move(icon));
    }
    if (Message) {
        Message->SetText(std::move(phrase));
    }
}

void NewOrderLayout::SetNeedResource(const core::resources::IResourceConfig& config, double value) {
    if (ResourceIcon) {
        ResourceIcon->SetSprite(config.GetSprite());
    }
    if (NeedCount) {
        NeedCount->SetText(AmountText(*_format, value));
    }
    if (NeedResource) {
        NeedResource->SetText(config.GetName());
    }
}

void NewOrderLayout::SetReward(const std::vector<Reward>& rewards) {
    // Tested before any slot changes, so a refused list leaves the earlier rewards on show.
    if (rewards.size() > 2) {
        throw std::invalid_argument("an offer shows at most two rewards, not " + std::to_string(rewards.size()));
    }
    // Both slots go off first, so a shorter list shows nothing of the last offer: after two
    // rewards, a list of one turns on only the soft slot and an empty list turns on neither.
    SetLayoutActive(_softReward.Get(), false);
    SetLayoutActive(_hardReward.Get(), false);
    OrderResourceRootLayout* slots[] = {_softReward.Get(), _hardReward.Get()};
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        // A reward whose slot is not placed is skipped; it does not move to the other slot.
        if (slots[i] == nullptr) {
            continue;
        }
        slots[i]->SetActive(true);
        // Without the resource configs the slot is switched on but keeps its previous icon and
        // amount.
        if (_container != nullptr) {
            slots[i]->SetResource(_container->Resource(rewards[i].first), rewards[i].second);
        }
    }
}

// The reject button is not in the list, so blocking acceptance does not change whether the offer
// can be turned down.
void NewOrderLayout::SetInteractableAccepButtons(bool interactable) {
    for (const auto* button : {&_buttonAccept, &_buttonAcceptAds, &_buttonDobleCost}) {
        if (*button) {
            (*button)->SetInteractable(interactable);
        }
    }
}

void NewOrderLayout::AddAcceptButtonClickListener(const engine::Owner& owner, std::function<void()> action) {
    Listen(_buttonAccept, owner, std::move(action));
}

void NewOrderLayout::AddAcceptButtonLootboxClickListener(const engine::Owner& owner, std::function<void()> action) {
    Listen(_buttonAcceptAds, owner, std::move(action));
}

void NewOrderLayout::AddAcceptButtonX2ClickListener(const engine::Owner& owner, std::function<void()> action) {
    Listen(_buttonDobleCost, owner, std::move(action));
}

void NewOrderLayout::AddRejectButtonClickListener(const engine::Owner& owner, std::function<void()> action) {
    Listen(_buttonReject, owner, std::move(action));
}

void NewOrderLayout::Dispose() {
    for (const auto* button : {&_buttonAccept, &_buttonAcceptAds, &_buttonDobleCost, &_buttonReject}) {
        if (*button) {
            (*button)->RemoveAllListeners();
        }
    }
}

// _container and _format are not listed here because Inject supplies them.
void NewOrderLayout::Describe(engine::Fields& f) {
    f("_imageCharacter", _imageCharacter);
    f("_buttonAccept", _buttonAccept);
    f("_buttonAcceptAds", _buttonAcceptAds);
    f("_buttonDobleCost", _buttonDobleCost);
    f("_buttonReject", _buttonReject);
    f("_orderVolumeContainer", _orderVolumeContainer);
    f("_orderSpecialContainer", _orderSpecialContainer);
    f("_softReward", _softReward);
    f("_hardReward", _hardReward);
    f("Message", Message);
    f("NeedCount", NeedCount);
    f("NeedResource", NeedResource);
    f("ResourceIcon", ResourceIcon);
}

void NewOrderLayout::Inject(engine::Container& container) {
    // This becomes null when no resource configs are registered, which SetReward tests for. The
    // format below is replaced only when one is found, so _format always has a target and can be
    // dereferenced without a test.
    _container = container.TryResolve<game::wallet::ResourceConfigsContainer>();
    if (const auto* format = container.TryResolve<core::formatting::DoubleExtensions>()) {
        _format = format;
    }
}

void OrderWaitLayout::SetTime(double seconds) {
    if (_timeLayout) {
        _timeLayout->SetTime(seconds);
    }
}

// The price goes through AmountText, so it is shortened in the same way as the amounts of an
// offer.
void OrderWaitLayout::SetCostForSkip(double cost) {
    if (ButtonGetForGems) {
        ButtonGetForGems->SetText(AmountText(*_format, cost));
    }
}

void OrderWaitLayout::SetInteractableSkipForGems(bool interactable) {
    if (ButtonGetForGems) {
        ButtonGetForGems->SetInteractable(interactable);
    }
}

void OrderWaitLayout::Describe(engine::Fields& f) {
    f("ButtonGetForGems", ButtonGetForGems);
    f("ButtonGetForAds", ButtonGetForAds);
    f("ManagerImage", ManagerImage);
    f("TimeToNewOrder", TimeToNewOrder);
    f("Message", Message);
    f("_timeLayout", _timeLayout);
}

// If no shared format is registered, _format goes on pointing at the layout's own _ownFormat.
void OrderWaitLayout::Inject(engine::Container& container) {
    if (const auto* format = container.TryResolve<core::formatting::DoubleExtensions>()) {
        _format = format;
    }
}

}  // namespace screens::orders::layouts
