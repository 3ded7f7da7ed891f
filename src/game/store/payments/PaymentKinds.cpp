/*
 * Takes the payments for store offers and reports how they end. Each method keeps an availability
 * flag, renewed by events from what it depends on, and raises `OnProcessed` when a payment
 * succeeds. The offer is unlocked by the method itself only when its caller asks for that, which
 * lets a composite collect from several parts and unlock once. Advert results may arrive after the
 * method is gone, and listeners may end it in the middle of a payment, so the code checks the
 * owner's life where it must go on afterwards.
 */
#include "game/store/payments/PaymentKinds.h"

namespace game::store::payments {

AdPaymentMethod::AdPaymentMethod(ads::CommandAdsFactory& commands, ads::IAdsService& adsService, ads::AdType adType,
                                 const OfferConfig& offer, ContentUnlockService& unlock,
                                 ads::SkipAdsCondition* skipCondition, ads::INoAdsModel* noAds,
                                 wallet::PlayerResourcesModel* wallet)
    : _commands(commands), _adType(adType), _offer(offer), _unlock(unlock), _skipCondition(skipCondition) {
    // The first rewarded unit is used; with none, `_unit` stays null and only the skip condition
    // can make the method ready.
    for (ads::IAdUnit* unit : adsService.AdUnits()) {
        if (unit != nullptr && unit->Type() == ads::AdType::Rewarded) {
            _unit = unit;
            break;
        }
    }
    SetAvailable(Ready());
    if (_unit != nullptr) {
        // A shown advert, finished or not, leaves the unit loading its next one.
        _unit->Loaded().Subscribe(*this, [this] { Recheck(); });
        ads::IAdUnitEvents& events = _unit->Events();
        events.OnAdFinished.Subscribe(*this, [this](const std::string&, const ads::IAdInfo*) { Recheck(); });
        events.OnAdHidden.Subscribe(*this, [this](const std::string&, const ads::IAdInfo&) { Recheck(); });
        events.OnAdDisplayFailed.Subscribe(
            *this, [this](const std::string&, const ads::IAdErrorInfo&, const ads::IAdInfo&) { Recheck(); });
    }
    // What the skip depends on: advert tickets in the wallet and the advert-free state.
    if (noAds != nullptr) {
        noAds->Updated().Subscribe(*this, [this] { Recheck(); });
    }
    if (wallet != nullptr) {
        wallet->ResourceReceived().Subscribe(*this, [this](const analytics::IDataEventCurrency&) { Recheck(); });
        wallet->ResourceSpent().Subscribe(*this, [this](const analytics::IDataEventCurrency&) { Recheck(); });
    }
    _commands.AdShowed.Subscribe(*this, [this](ads::AdType) { Recheck(); });
}

bool AdPaymentMethod::Ready() const {
    // The skip comes first, so a player who would not see the advert need not wait for one to
    // load.
    if (_skipCondition != nullptr && *_skipCondition && (*_skipCondition)()) {
        return true;
    }
    return _unit != nullptr && _unit->IsReady();
}

void AdPaymentMethod::Recheck() {
    const bool ready = Ready();
    // Many events lead here for one change, and `Announce` raises its event even for an equal
    // value, so only a real flip is passed on.
    if (ready != IsAvailable()) {
        Announce(ready);
    }
}

void AdPaymentMethod::InitiatePurchase(bool unlockContent) {
    const ads::AdUnitPlace place(Placement);
    // The callback holds a bare `this` and may run after the method has been destroyed. The weak
    // life is captured beside it and tested before any member is touched.
    std::weak_ptr<engine::Life> life = GetLife();
    _commands.ShowReward(place)->Execute([this, life, unlockContent](bool success) {
        const auto alive = life.lock();
        if (!alive || !alive->alive || !success) {
            return;
        }
        OnProcessed().Raise(true);
        if (unlockContent) {
            _unlock.UnlockContent(_offer);
        }
    });
}

void FreePaymentMethod::InitiatePurchase(bool unlockContent) {
    if (unlockContent) {
        _unlock.UnlockContent(_offer);
    }
    // Raised last, so the unlock call has already returned when listeners hear of the success.
    OnProcessed().Raise(true);
}

ResourcePaymentMethod::ResourcePaymentMethod(wallet::PlayerResourcesModel& wallet, const IProduct& product,
                                             ContentUnlockService& unlock,
                                             const core::resources::IResourceConfig& resource,
                                             conditions::UnitLogicFactory& conditions, PurchaseCommandFactory& commands,
                                             double price)
    : _wallet(wallet),
      _product(product),
      _unlock(unlock),
      _resource(resource),
      _commands(commands),
      _price(price),
      _grants(std::make_shared<core::conditions::DirectLogic>(product.WouldGrant(commands))),
      _condition(std::make_shared<core::conditions::SequenceLogic>()) {
    _condition->Add(conditions.CreateCheckerResource(resource, price));
    _condition->Add(_grants);
    // The flag starts false and is set only through this handler, so the subscription must precede
    // the first check or its result could be missed.
    _condition->OnChangeAvailable.Subscribe(*this, [this](bool available) { Announce(available); });
    _condition->Check(true);
}

// The condition is disposed of in the destructor's body, while the members and the base that its
// handler uses still exist.
ResourcePaymentMethod::~ResourcePaymentMethod() { _condition->Dispose(); }

void ResourcePaymentMethod::Refresh() { _grants->SetValue(_product.WouldGrant(_commands)); }

void ResourcePaymentMethod::InitiatePurchase(bool unlockContent) {
    // What the product would give now, not when it was last looked at: nothing is paid for a grant that gives none.
    Refresh();
    if (!_condition->IsAvailable()) {
        OnProcessed().Raise(false);
        return;
    }
    // The price leaves before the grant arrives: with 60 held, a price of 50 and a grant of 100 of
    // the same resource, the balance goes to 10 and then to 110.
    _wallet.Substract(_resource, _price, "shop", "resource-payment");
    _product.HandlePaid(_commands, _unlock, unlockContent);
    // A product that can be granted only once has nothing more to give now, so the condition is
    // updated before listeners hear of the success.
    Refresh();
    OnProcessed().Raise(true);
}

CompositePaymentMethod::CompositePaymentMethod(const OfferConfig& offer, ContentUnlockService& unlock,
                                               std::vector<std::shared_ptr<IPaymentMethod>> methods)
    : _offer(offer), _unlock(unlock), _methods(std::move(methods)) {
    SetAvailable(AllAvailable());
    for (const auto& method : _methods) {
        method->OnAvailabilityChange().Subscribe(*this, [this](bool) { Announce(AllAvailable()); });
    }
    // Only the first part's outcome is followed, and a reported failure is dropped without paying
    // the others.
    if (!_methods.empty()) {
        _methods.front()->OnProcessed().Subscribe(*this, [this](bool success) {
            if (success) {
                OnFirstPaid();
            }
        });
    }
}

bool CompositePaymentMethod::AllAvailable() const {
    for (const auto& method : _methods) {
        // No entry may be null. An empty list counts as available here, which is why
        // `InitiatePurchase` tests for it separately.
        if (!method->IsAvailable()) {
            return false;
        }
    }
    return true;
}

void CompositePaymentMethod::InitiatePurchase(bool /*unlockContent*/) {
    if (!IsAvailable() || _methods.empty()) {
        return;
    }
    // Set before the call because a part such as `FreePaymentMethod` reports within it; set
    // afterwards, that success would be taken for one nobody asked for.
    _pending = true;
    // A copy: the first part may report at once, and its success may end this composite's store item.
    const std::shared_ptr<IPaymentMethod> first = _methods.front();
    // Passing false keeps the part from unlocking the offer, which `OnFirstPaid` does once for the
    // whole payment.
    first->InitiatePurchase(false);
}

void CompositePaymentMethod::OnFirstPaid() {
    if (!_pending) {
        return;  // a success this composite did not ask for
    }
    _pending = false;
    // The copies keep the later parts alive through the loops even if this composite is destroyed
    // meanwhile. Skipping the first element is valid because this runs only from its subscription.
    const auto later = std::vector<std::shared_ptr<IPaymentMethod>>(_methods.begin() + 1, _methods.end());
    // All later parts are checked before any is paid, so with counters at 1 and 0 the first one
    // keeps its unit.
    for (const auto& method : later) {
        if (!method->IsAvailable()) {
            return;
        }
    }
    // Paying a part can raise events whose listeners destroy this composite, so its life is tested
    // again before `_unlock` and `_offer` are used.
    const std::weak_ptr<engine::Life> life = GetLife();
    for (const auto& method : later) {
        method->InitiatePurchase(false);
    }
    const auto alive = life.lock();
    if (!alive || !alive->alive) {
        return;
    }
    _unlock.UnlockContent(_offer);
    OnProcessed().Raise(true);
}

}  // namespace game::store::payments
