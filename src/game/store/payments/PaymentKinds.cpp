#include "game/store/payments/PaymentKinds.h"

#include "game/ads/mediation/MaxSdkUnits.h"

namespace game::store::payments {

AdPaymentMethod::AdPaymentMethod(ads::CommandAdsFactory& commands, ads::IAdsService& adsService, ads::AdType adType,
                                 const OfferConfig& offer, ContentUnlockService& unlock)
    : _commands(commands), _adType(adType), _offer(offer), _unlock(unlock) {
    for (ads::IAdUnit* unit : adsService.AdUnits()) {
        if (dynamic_cast<ads::mediation::MaxSdkRewardedAd*>(unit) == nullptr) {
            continue;
        }
        SetAvailable(unit->IsReady());
        unit->Loaded().Subscribe(*this, [this] { SetAvailable(true); });
        break;
    }
}

void AdPaymentMethod::InitiatePurchase(bool unlockContent) {
    const ads::AdUnitPlace place(Placement);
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
      _condition(std::make_shared<core::conditions::SequenceLogic>()) {
    _condition->Add(conditions.CreateCheckerResource(resource, price));
    _condition->OnChangeAvailable.Subscribe(*this, [this](bool available) { Announce(available); });
    _condition->Check(true);
}

ResourcePaymentMethod::~ResourcePaymentMethod() { _condition->Dispose(); }

void ResourcePaymentMethod::InitiatePurchase(bool unlockContent) {
    if (!_condition->IsAvailable()) {
        OnProcessed().Raise(false);
        return;
    }
    _wallet.Substract(_resource, _price, "shop", "resource-payment");
    if (const auto* offer = dynamic_cast<const OfferConfig*>(&_product)) {
        if (unlockContent) {
            _unlock.UnlockContent(*offer);
        }
    } else {
        _product.HandlePurchase(_commands);
    }
    OnProcessed().Raise(true);
}

CompositePaymentMethod::CompositePaymentMethod(const OfferConfig& offer, ContentUnlockService& unlock,
                                               std::vector<std::shared_ptr<IPaymentMethod>> methods)
    : _offer(offer), _unlock(unlock), _methods(std::move(methods)) {
    SetAvailable(AllAvailable());
    for (const auto& method : _methods) {
        method->OnAvailabilityChange().Subscribe(*this, [this](bool) { Announce(AllAvailable()); });
    }
    if (!_methods.empty()) {
        _methods.front()->OnProcessed().Subscribe(*this, [this](bool success) {
            if (!success) {
                return;
            }
            _unlock.UnlockContent(_offer);
            OnProcessed().Raise(true);
        });
    }
}

bool CompositePaymentMethod::AllAvailable() const {
    for (const auto& method : _methods) {
        if (!method->IsAvailable()) {
            return false;
        }
    }
    return true;
}

void CompositePaymentMethod::InitiatePurchase(bool /*unlockContent*/) {
    if (!IsAvailable()) {
        return;
    }
    // A copy: a part's success may end this composite's store item, and with it the list.
    const auto methods = _methods;
    for (const auto& method : methods) {
        method->InitiatePurchase(false);
    }
}

}  // namespace game::store::payments
