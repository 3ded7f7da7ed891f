/*
 * Turns one offer into a working store card: it picks a view, pairs a button text with a payment
 * and passes payment results upward. Inject must run first, because the views use the resolved
 * services unchecked. Initialize then sends the first product through CardChoice, which calls one
 * of the Show methods, and each of those sets _payment. Results travel from that payment to
 * OnPaymentProcessed and on to the callback. A time machine keeps changing afterwards: its
 * held-item condition rebinds the button, and production and income events redraw its plate.
 */
#include "screens/store/StoreItemLayout.h"

#include "engine/container/Container.h"
#include "engine/scene/SceneObject.h"
#include "game/managers/ManagerTypes.h"
#include "game/parameters/Parameters.h"
#include "game/tutorial/highlight/FocusUiObject.h"

namespace screens::store {

using game::store::payments::IPaymentMethod;

namespace {

/// A chest's name: its kind, then "chest".
std::string ChestName(const game::store::LootBoxProductConfig& product) {
    return std::string(game::lootboxes::ToString(product.LootBoxType())) + " chest";
}

}  // namespace

/// Chooses the item's view by the kind of the offer's first product. An offer that names no price leaves the item
/// locked, unless its product is free.
class StoreItemLayout::CardChoice : public game::store::IProductVisitor {
public:
    // _priced is null both for a missing offer and for one without a payment resource. One null
    // test therefore covers both, and the views given *_priced may dereference PaymentResource().
    CardChoice(StoreItemLayout& item, const game::store::ResourceOfferConfig* offer)
        : _item(item),
          _offer(offer),
          _priced(offer != nullptr && offer->PaymentResource() != nullptr ? offer : nullptr) {}

    // The empty sprite keeps the icon the template has, because SetIcon skips an empty name.
    void OnProduct(const game::store::ProductConfig& /*product*/) override { Priced("", ""); }
    void OnCustom(const game::store::CustomProductConfig& product) override { Priced(product.Sprite(), ""); }
    void OnNoAds(const game::store::NoAdsProductConfig& /*product*/) override { Priced("", "No adverts"); }

    void OnLootBox(const game::store::LootBoxProductConfig& product) override {
        using game::lootboxes::TypeLootbox;
        // Free is tested before the price, so a free chest ignores any price its offer names. A
        // chest of type None, or one without a price, ends in the locked view but still gets its
        // own picture.
        if (product.LootBoxType() == TypeLootbox::Free) {
            _item.ShowFreeLootbox(product);
        } else if (product.LootBoxType() != TypeLootbox::None && _priced != nullptr) {
            _item.ShowPricedLootbox(*_priced, product);
        } else {
            _item.ShowLocked();
            _item.SetIcon(product.Sprite());
        }
    }

    void OnResource(const game::store::ResourceProductConfig& product) override { Resource(product, ""); }
    void OnOfflineTimeLimit(const game::store::OfflineTimeLimitProductConfig& product) override {
        // The duration is in seconds and the cast drops a part hour: 7200 gives "+2 h away" and
        // 5400 gives "+1 h away".
        Resource(product, "+" + std::to_string(static_cast<int>(product.OfflineTimeDuration() / 3600)) + " h away");
    }
    void OnIncomeMultiplication(const game::store::IncomeMultiplicationProductConfig& product) override {
        Resource(product, "Income x2");
    }

    /// A time machine needs its item, and then shows "GET" while the player holds one even with no price; one
    /// without its item is a priced resource, never a free one.
    void OnTimeMachine(const game::store::TimeMachineProductConfig& product) override {
        // This passes _offer and not _priced, so the offer may lack a payment resource;
        // RefreshTimeMachineButton checks for that before it makes a price text.
        if (_offer != nullptr && product.OfferResource() != nullptr) {
            _item.ShowTimeMachine(*_offer, product);
        } else {
            PricedResource(product, "");
        }
    }

private:
    void Resource(const game::store::ResourceProductConfig& product, const std::string& caption) {
        // A free product goes its own way before the price is looked at, and its caption is
        // dropped.
        if (product.IsFree()) {
            _item.ShowFreeResource(product);
        } else {
            PricedResource(product, caption);
        }
    }
    void PricedResource(const game::store::ResourceProductConfig& product, const std::string& caption) {
        if (_priced != nullptr) {
            _item.ShowPriced(*_priced, product, caption);
        } else {
            _item.ShowLocked();
        }
    }
    void Priced(const std::string& sprite, const std::string& caption) {
        if (_priced != nullptr) {
            _item.ShowPriced(*_priced, sprite, caption);
        } else {
            _item.ShowLocked();
        }
    }

    StoreItemLayout& _item;
    const game::store::ResourceOfferConfig* _offer;
    /// The offer when it names what it costs.
    const game::store::ResourceOfferConfig* _priced;
};

void StoreItemLayout::Describe(engine::Fields& f) {
    f("purchaseButton", _purchaseButton);
    f("counter", _counter);
    f("resourceTextItemLayout", _resourceTextItemLayout);
    f("headerLayout", _headerLayout);
    f("iconImg", _iconImg);
    f("effects", _effects);
}

void StoreItemLayout::Inject(engine::Container& container) {
    _paymentMethods = &container.Resolve<game::store::payments::PaymentMethods>();
    _wallet = &container.Resolve<game::wallet::PlayerResourcesModel>();
    _conditions = &container.Resolve<game::conditions::UnitLogicFactory>();
    _parameters = &container.Resolve<game::parameters::GlobalParameters>();
    _creator = &container.Resolve<core::startup::ICreator>();
    _income = &container.Resolve<game::store::HourlyIncomeCalculator>();
    _productions = container.TryResolve<game::production::ProductionModelsContainer>();
    const auto* format = container.TryResolve<core::formatting::DoubleExtensions>();
    // Falling back to the item's own formatter means _format is never null once Inject has run, so
    // the price texts can dereference it.
    _format = format != nullptr ? format : &_ownFormat;
}

void StoreItemLayout::OnDestroy() {
    // Only a time machine creates this condition; other cards have nothing to dispose.
    if (_holdsItem) {
        _holdsItem->Dispose();
    }
    Layout::OnDestroy();
}

// The offer is kept by address, so it must outlive the item. _offer is set before the view is
// chosen because the free views read it.
void StoreItemLayout::Initialize(const game::store::OfferConfig& offer, int effectIndex, Callback callback) {
    _offer = &offer;
    _callback = std::move(callback);
    OnPaymentProcessed.Subscribe(*this, [this](bool success, IPaymentMethod* payment) {
        if (_callback) {
            _callback(game::store::payments::PaymentData{success, payment, _offer});
        }
    });

    // An index outside the children lights nothing: with three effects, 3 is skipped just as -1
    // is. This comes before the view is chosen, so that ShowLocked can put the effect out again.
    if (_effects && effectIndex >= 0 && effectIndex < _effects->GetTransform().ChildCount()) {
        _effects->GetTransform().Child(effectIndex).Object().SetActive(true);
    }

    const std::vector<const game::store::ProductConfig*> products = offer.Products();
    if (products.empty()) {
        ShowLocked();
    } else {
        CardChoice choice(*this, offer.Priced());
        products.front()->Accept(choice);
    }

    // This waits until the view has been chosen, since that is what sets _payment. The lambda
    // holds a plain pointer, so the payment's own event does not keep the payment alive. For a
    // time machine the pointer is the strategy, not the inner payment that the button is bound to.
    if (_payment) {
        IPaymentMethod* payment = _payment.get();
        _payment->OnProcessed().Subscribe(
            *this, [this, payment](bool success) { OnPaymentProcessed.Raise(success, payment); });
    }
}

void StoreItemLayout::Refresh() {
    // OnEnable may come before Initialize, when there is no payment yet.
    if (_payment) {
        _payment->Refresh();
    }
}

// Callers keep their own share of the payment in _payment or _strategy, so a card without a button
// still has one.
void StoreItemLayout::Bind(std::shared_ptr<ITextModel> text, std::shared_ptr<IPaymentMethod> payment) {
    if (_purchaseButton) {
        _purchaseButton->Initialize(std::move(text), std::move(payment));
    }
}

void StoreItemLayout::SetIcon(const std::string& sprite) {
    if (_iconImg && !sprite.empty()) {
        _iconImg->SetSprite(sprite);
    }
}

void StoreItemLayout::ShowLocked() {
    _payment = _paymentMethods->Locked();
    Bind(std::make_shared<SoonTextModel>(), _payment);
    if (_headerLayout) {
        // The empty text blanks the name label and also hides the resource plate.
        _headerLayout->UpdateHeaderView("");
    }
    if (_effects) {
        for (int i = 0; i < _effects->GetTransform().ChildCount(); ++i) {
            _effects->GetTransform().Child(i).Object().SetActive(false);
        }
    }
}

void StoreItemLayout::ShowFreeLootbox(const game::store::LootBoxProductConfig& product) {
    // Built on _offer because a free chest need not name a price. The counter below shows the same
    // FreeLootboxesAmount parameter that the second part of this payment uses.
    _payment = _paymentMethods->Composite(
        *_offer, {_paymentMethods->Ad(*_offer, game::ads::AdType::Rewarded),
                  _paymentMethods->GlobalParameter<game::parameters::FreeLootboxesAmount>(*_offer)});
    Bind(std::make_shared<OpenTextModel>(), _payment);
    if (_purchaseButton) {
        _purchaseButton->SetAdsImageActive(true);
    }
    if (_headerLayout) {
        _headerLayout->UpdateHeaderView(ChestName(product));
    }
    if (_counter) {
        _counter->Initialize(_parameters->GetParameter<game::parameters::FreeLootboxesAmount>());
    }
    SetIcon(product.Sprite());
}

void StoreItemLayout::ShowPricedLootbox(const game::store::ResourceOfferConfig& offer,
                                        const game::store::LootBoxProductConfig& product) {
    // The caller must pass an offer that has a payment resource, as the next statement
    // dereferences it; CardChoice does so by passing *_priced.
    _payment = _paymentMethods->Resource(offer);
    Bind(std::make_shared<ResourceTextModel>(*offer.PaymentResource(), offer.Value(), *_format), _payment);
    if (_headerLayout) {
        _headerLayout->UpdateHeaderView(ChestName(product));
    }
    SetIcon(product.Sprite());
}

void StoreItemLayout::ShowFreeResource(const game::store::ResourceProductConfig& product) {
    // A composite of one part, the FreeGemsAmount parameter, with no advert. A product that names
    // no resource leaves the header as it was.
    _payment = _paymentMethods->Composite(
        *_offer, {_paymentMethods->GlobalParameter<game::parameters::FreeGemsAmount>(*_offer)});
    Bind(std::make_shared<FreeTextModel>(), _payment);
    if (_headerLayout && product.Resource() != nullptr) {
        _headerLayout->UpdateResourcePlateView(*product.Resource(), product.Value());
    }
    SetIcon(product.ResourceSprite());
}

void StoreItemLayout::ShowPriced(const game::store::ResourceOfferConfig& offer, const std::string& sprite,
                                 const std::string& caption) {
    _payment = _paymentMethods->Resource(offer);
    Bind(std::make_shared<ResourceTextModel>(*offer.PaymentResource(), offer.Value(), *_format), _payment);
    SetIcon(sprite);
    if (_headerLayout) {
        _headerLayout->UpdateHeaderView(caption);
    }
}

void StoreItemLayout::ShowPriced(const game::store::ResourceOfferConfig& offer,
                                 const game::store::ResourceProductConfig& product, const std::string& caption) {
    // The plate and the caption share the header, so the caption shows only when there is no
    // resource. An income product that names a resource gets its amount on the plate and never
    // "Income x2".
    if (product.Resource() == nullptr) {
        ShowPriced(offer, product.ResourceSprite(), caption);
        return;
    }
    _payment = _paymentMethods->Resource(offer);
    Bind(std::make_shared<ResourceTextModel>(*offer.PaymentResource(), offer.Value(), *_format), _payment);
    if (_headerLayout) {
        _headerLayout->UpdateResourcePlateView(*product.Resource(), product.Value());
    }
    SetIcon(product.ResourceSprite());
}

void StoreItemLayout::ShowTimeMachine(const game::store::ResourceOfferConfig& offer,
                                      const game::store::TimeMachineProductConfig& product) {
    // Has to be set before RefreshIncomePlate is called, which does nothing while it is null.
    _timeMachine = &product;
    SetIcon(product.Sprite());
    _strategy = _creator->Instantiate<game::store::payments::PaymentMethodStrategy>(offer, *product.OfferResource(),
                                                                                    *_paymentMethods, *_wallet);
    _payment = _strategy;

    // The condition asks for an amount of 1 of the machine's item. A change in its result swaps
    // the button between "GET" and the price.
    _holdsItem = std::make_shared<core::conditions::SequenceLogic>();
    _holdsItem->Add(_conditions->CreateCheckerResource(*product.OfferResource(), 1));
    _holdsItem->OnChangeAvailable.Subscribe(*this, [this](bool holds) { RefreshTimeMachineButton(holds); });

    // Production models are optional, and only the first press is followed. Keeping it in _press
    // holds a share of the model for as long as the item lives.
    if (_productions != nullptr) {
        const auto presses = _productions->GetModelsBySectionType(game::managers::SectionType::Press);
        if (!presses.empty()) {
            _press = presses.front();
            _press->OnUpdateProductionData.Subscribe(*this, [this] { RefreshIncomePlate(); });
        }
    }
    _income->OnRecounted().Subscribe(*this, [this] { RefreshIncomePlate(); });
    RefreshIncomePlate();

    // The count subscribes to the wallet before the counter starts to listen to it. The counter
    // keeps only its address, so the item owns it in _itemCount.
    _itemCount = _creator->Instantiate<ResourcesCount>(*product.OfferResource());
    _itemCount->Initialize();
    if (_counter) {
        _counter->Initialize(*_itemCount);
    }
    if (_resourceTextItemLayout) {
        _resourceTextItemLayout->Initialize(product);
    }
    // Nothing above binds the button: its first text and payment come through
    // RefreshTimeMachineButton. The check therefore stays after the subscription and after
    // _strategy is created, which that handler dereferences.
    _holdsItem->Check(true);
}

void StoreItemLayout::RefreshTimeMachineButton(bool holdsItem) {
    // Priced() is not null here, because CardChoice opens this view only with an offer it got from
    // that call.
    const game::store::ResourceOfferConfig& offer = *_offer->Priced();
    std::shared_ptr<ITextModel> text;
    // A price text needs a payment resource, so an offer without one reads "GET" whether or not
    // the item is held.
    if (holdsItem || offer.PaymentResource() == nullptr) {
        text = std::make_shared<GetTextModel>();
    } else {
        text = std::make_shared<ResourceTextModel>(*offer.PaymentResource(), offer.Value(), *_format);
    }
    // The button is bound to the payment that suits the wallet now; the strategy is kept alive with the item.
    IPaymentMethod& inner = _strategy->Get();
    // This shared_ptr points at the inner payment but counts references on the strategy, so
    // letting go of it never deletes the inner payment on its own. A new one is bound at each
    // change, since Get() may then choose another payment.
    Bind(std::move(text), std::shared_ptr<IPaymentMethod>(_strategy, &inner));
}

void StoreItemLayout::RefreshIncomePlate() {
    // The plate's resource is the product's own PaymentResource, which is separate from the one
    // that prices the offer.
    if (_headerLayout && _timeMachine != nullptr && _timeMachine->PaymentResource() != nullptr) {
        _headerLayout->UpdateResourcePlateView(*_timeMachine->PaymentResource(),
                                               _income->CalculateIncomeInHours(_timeMachine->Minutes()));
    }
}

void StoreItemLayout::AddUiFocus(const std::string& offerId, game::tutorial::FTUEContainer* ftueContainer) {
    auto buttons = Object().GetComponentsInChildren<PurchaseButtonLayout>(true);
    if (buttons.empty()) {
        return;
    }
    // The focus goes on the first button found under the item, not on _purchaseButton. Without a
    // tutorial container it keeps its key but is not constructed.
    auto& focus = buttons.front()->Object().AddComponent<game::tutorial::highlight::FocusUiObject>();
    focus.SetKey(offerId);
    if (ftueContainer != nullptr) {
        focus.Construct(*ftueContainer);
    }
}

}  // namespace screens::store
