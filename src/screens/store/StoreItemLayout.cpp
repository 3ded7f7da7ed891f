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

/// The name over a priced offer whose product is no amount of a resource.
std::string CaptionOf(const game::store::ProductConfig& product) {
    if (dynamic_cast<const game::store::NoAdsProductConfig*>(&product) != nullptr) {
        return "No adverts";
    }
    if (dynamic_cast<const game::store::IncomeMultiplicationProductConfig*>(&product) != nullptr) {
        return "Income x2";
    }
    if (const auto* limit = dynamic_cast<const game::store::OfflineTimeLimitProductConfig*>(&product)) {
        return "+" + std::to_string(static_cast<int>(limit->OfflineTimeDuration() / 3600)) + " h away";
    }
    return "";
}

}  // namespace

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
    _format = format != nullptr ? format : &_ownFormat;
}

void StoreItemLayout::OnDestroy() {
    if (_holdsItem) {
        _holdsItem->Dispose();
    }
    Layout::OnDestroy();
}

void StoreItemLayout::Initialize(const game::store::OfferConfig& offer, int effectIndex, Callback callback) {
    _offer = &offer;
    _callback = std::move(callback);
    OnPaymentProcessed.Subscribe(*this, [this](bool success, IPaymentMethod* payment) {
        if (_callback) {
            _callback(game::store::payments::PaymentData{success, payment, _offer});
        }
    });

    if (_effects && effectIndex >= 0 && effectIndex < _effects->GetTransform().ChildCount()) {
        _effects->GetTransform().Child(effectIndex).Object().SetActive(true);
    }

    const std::vector<const game::store::ProductConfig*> products = offer.Products();
    const game::store::ProductConfig* first = products.empty() ? nullptr : products.front();
    const auto* priced = dynamic_cast<const game::store::ResourceOfferConfig*>(&offer);
    const auto* timeMachine = dynamic_cast<const game::store::TimeMachineProductConfig*>(first);
    const auto* resource = dynamic_cast<const game::store::ResourceProductConfig*>(first);
    const auto* lootbox = dynamic_cast<const game::store::LootBoxProductConfig*>(first);
    using game::lootboxes::TypeLootbox;
    if (lootbox != nullptr && lootbox->LootBoxType() == TypeLootbox::Free) {
        ShowFreeLootbox(*lootbox);
    } else if (lootbox != nullptr && lootbox->LootBoxType() != TypeLootbox::None && priced != nullptr &&
               priced->PaymentResource() != nullptr) {
        ShowPricedLootbox(*priced, *lootbox);
    } else if (lootbox != nullptr) {
        ShowLocked();
        SetIcon(lootbox->Sprite());
    } else if (timeMachine != nullptr && priced != nullptr && timeMachine->OfferResource() != nullptr) {
        ShowTimeMachine(*priced, *timeMachine);
    } else if (resource != nullptr && timeMachine == nullptr && resource->IsFree()) {
        ShowFreeResource(*resource);
    } else if (first != nullptr && priced != nullptr && priced->PaymentResource() != nullptr) {
        ShowPriced(*priced, *first);
    } else {
        ShowLocked();
    }

    if (_payment) {
        IPaymentMethod* payment = _payment.get();
        _payment->OnProcessed().Subscribe(
            *this, [this, payment](bool success) { OnPaymentProcessed.Raise(success, payment); });
    }
}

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
        _headerLayout->UpdateHeaderView("");
    }
    if (_effects) {
        for (int i = 0; i < _effects->GetTransform().ChildCount(); ++i) {
            _effects->GetTransform().Child(i).Object().SetActive(false);
        }
    }
}

void StoreItemLayout::ShowFreeLootbox(const game::store::LootBoxProductConfig& product) {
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
    _payment = _paymentMethods->Resource(offer);
    Bind(std::make_shared<ResourceTextModel>(*offer.PaymentResource(), offer.Value(), *_format), _payment);
    if (_headerLayout) {
        _headerLayout->UpdateHeaderView(ChestName(product));
    }
    SetIcon(product.Sprite());
}

void StoreItemLayout::ShowFreeResource(const game::store::ResourceProductConfig& product) {
    _payment = _paymentMethods->Composite(
        *_offer, {_paymentMethods->GlobalParameter<game::parameters::FreeGemsAmount>(*_offer)});
    Bind(std::make_shared<FreeTextModel>(), _payment);
    if (_headerLayout && product.Resource() != nullptr) {
        _headerLayout->UpdateResourcePlateView(*product.Resource(), product.Value());
    }
    SetIcon(product.ResourceSprite());
}

void StoreItemLayout::ShowPriced(const game::store::ResourceOfferConfig& offer,
                                 const game::store::ProductConfig& product) {
    _payment = _paymentMethods->Resource(offer);
    Bind(std::make_shared<ResourceTextModel>(*offer.PaymentResource(), offer.Value(), *_format), _payment);
    const auto* resource = dynamic_cast<const game::store::ResourceProductConfig*>(&product);
    if (_headerLayout && resource != nullptr && resource->Resource() != nullptr) {
        _headerLayout->UpdateResourcePlateView(*resource->Resource(), resource->Value());
    }
    if (resource != nullptr) {
        SetIcon(resource->ResourceSprite());
    } else if (const auto* custom = dynamic_cast<const game::store::CustomProductConfig*>(&product)) {
        SetIcon(custom->Sprite());
    }
    if (_headerLayout && (resource == nullptr || resource->Resource() == nullptr)) {
        _headerLayout->UpdateHeaderView(CaptionOf(product));
    }
}

void StoreItemLayout::ShowTimeMachine(const game::store::ResourceOfferConfig& offer,
                                      const game::store::TimeMachineProductConfig& product) {
    _timeMachine = &product;
    SetIcon(product.Sprite());
    _strategy = _creator->Instantiate<game::store::payments::PaymentMethodStrategy>(offer, *product.OfferResource(),
                                                                                    *_paymentMethods, *_wallet);
    _payment = _strategy;

    _holdsItem = std::make_shared<core::conditions::SequenceLogic>();
    _holdsItem->Add(_conditions->CreateCheckerResource(*product.OfferResource(), 1));
    _holdsItem->OnChangeAvailable.Subscribe(*this, [this](bool holds) { RefreshTimeMachineButton(holds); });

    if (_productions != nullptr) {
        const auto presses = _productions->GetModelsBySectionType(game::managers::SectionType::Press);
        if (!presses.empty()) {
            _press = presses.front();
            _press->OnUpdateProductionData.Subscribe(*this, [this] { RefreshIncomePlate(); });
        }
    }
    RefreshIncomePlate();

    _itemCount = _creator->Instantiate<ResourcesCount>(*product.OfferResource());
    _itemCount->Initialize();
    if (_counter) {
        _counter->Initialize(*_itemCount);
    }
    if (_resourceTextItemLayout) {
        _resourceTextItemLayout->Initialize(product);
    }
    _holdsItem->Check(true);
}

void StoreItemLayout::RefreshTimeMachineButton(bool holdsItem) {
    const auto& offer = static_cast<const game::store::ResourceOfferConfig&>(*_offer);
    std::shared_ptr<ITextModel> text;
    if (holdsItem || offer.PaymentResource() == nullptr) {
        text = std::make_shared<GetTextModel>();
    } else {
        text = std::make_shared<ResourceTextModel>(*offer.PaymentResource(), offer.Value(), *_format);
    }
    // The button is bound to the payment that suits the wallet now; the strategy is kept alive with the item.
    IPaymentMethod& inner = _strategy->Get();
    Bind(std::move(text), std::shared_ptr<IPaymentMethod>(_strategy, &inner));
}

void StoreItemLayout::RefreshIncomePlate() {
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
    auto& focus = buttons.front()->Object().AddComponent<game::tutorial::highlight::FocusUiObject>();
    focus.SetKey(offerId);
    if (ftueContainer != nullptr) {
        focus.Construct(*ftueContainer);
    }
}

}  // namespace screens::store
