#pragma once

#include <memory>
#include <vector>

#include "core/conditions/DirectLogic.h"
#include "core/conditions/SequenceLogic.h"
#include "engine/container/Inject.h"
#include "game/ads/AdUnit.h"
#include "game/ads/AdsService.h"
#include "game/ads/CommandAds.h"
#include "game/ads/NoAdsModel.h"
#include "game/conditions/UnitLogicFactory.h"
#include "game/parameters/GlobalParameters.h"
#include "game/store/ContentUnlockService.h"
#include "game/store/PurchaseCommandFactory.h"
#include "game/store/payments/IPaymentMethod.h"
#include "game/wallet/PlayerResourcesModel.h"

namespace game::store::payments {

/// Pays with a rewarded advert at the store's placement. It is available while the rewarded unit is ready or the
/// advert would be skipped (advert tickets, the advert-free state), and announces each change; with no rewarded
/// unit it is unavailable unless skipped. The advert kind it was made for is kept and not read.
class AdPaymentMethod : public PaymentMethodBase<> {
public:
    static constexpr const char* Placement = "shop_free_box";

    ENGINE_INJECT(AdPaymentMethod(ads::CommandAdsFactory& commands, ads::IAdsService& adsService, ads::AdType adType,
                                  const OfferConfig& offer, ContentUnlockService& unlock,
                                  ads::SkipAdsCondition* skipCondition, ads::INoAdsModel* noAds,
                                  wallet::PlayerResourcesModel* wallet));

    void InitiatePurchase(bool unlockContent) override;

private:
    bool Ready() const;
    void Recheck();

    ads::CommandAdsFactory& _commands;
    ads::AdType _adType;
    const OfferConfig& _offer;
    ContentUnlockService& _unlock;
    ads::IAdUnit* _unit = nullptr;
    ads::SkipAdsCondition* _skipCondition;
};

/// Always available: grants without asking anything.
class FreePaymentMethod : public PaymentMethodBase<> {
public:
    ENGINE_INJECT(FreePaymentMethod(ContentUnlockService& unlock, const OfferConfig& offer))
        : _unlock(unlock), _offer(offer) {
        SetAvailable(true);
    }

    void InitiatePurchase(bool unlockContent) override;

private:
    ContentUnlockService& _unlock;
    const OfferConfig& _offer;
};

/// Never available, and a request does nothing.
class LockedPaymentMethod : public PaymentMethodBase<> {
public:
    void InitiatePurchase(bool /*unlockContent*/) override {}
};

/// Pays a price in one resource of the wallet; available while the wallet holds it and the product would still give
/// something (a doubling already bought, an advert-free week while a week runs or an absence limit at its most give
/// nothing, and are not sold again). It looks at the product again at each tap, after each payment and when asked.
class ResourcePaymentMethod : public PaymentMethodBase<> {
public:
    ENGINE_INJECT(ResourcePaymentMethod(wallet::PlayerResourcesModel& wallet, const IProduct& product,
                                        ContentUnlockService& unlock, const core::resources::IResourceConfig& resource,
                                        conditions::UnitLogicFactory& conditions, PurchaseCommandFactory& commands,
                                        double price));
    ~ResourcePaymentMethod() override;

    void InitiatePurchase(bool unlockContent) override;
    void Refresh() override;

private:
    wallet::PlayerResourcesModel& _wallet;
    const IProduct& _product;
    ContentUnlockService& _unlock;
    const core::resources::IResourceConfig& _resource;
    PurchaseCommandFactory& _commands;
    double _price;
    std::shared_ptr<core::conditions::DirectLogic> _grants;
    std::shared_ptr<core::conditions::SequenceLogic> _condition;
};

/// Pays with one unit of a counter of free things (free chests, free gems); available while the counter is above
/// zero.
template <class T>
class GlobalParameterPaymentMethod : public PaymentMethodBase<IGlobalParameterPaymentMethod> {
public:
    ENGINE_INJECT(GlobalParameterPaymentMethod(parameters::GlobalParameters& parameters, const OfferConfig& offer,
                                               ContentUnlockService& unlock))
        : _parameter(parameters.GetParameter<T>()), _offer(offer), _unlock(unlock) {
        SetAvailable(_parameter.GetValue() > 0);
        _parameter.Updated().Subscribe(*this, [this] { Announce(_parameter.GetValue() > 0); });
    }

    void InitiatePurchase(bool unlockContent) override {
        if (!IsAvailable()) {
            return;
        }
        _parameter.SetObjectValue(_parameter.GetValue() - 1);
        if (unlockContent) {
            _unlock.UnlockContent(_offer);
        }
        OnProcessed().Raise(true);
    }

private:
    T& _parameter;
    const OfferConfig& _offer;
    ContentUnlockService& _unlock;
};

/// Pays with all its parts and succeeds when the first one does: the free chest is an advert and a free unit
/// together. The later parts are paid only once the first has reported success, so an advert that fails, is closed
/// early or never shows costs nothing; should a later part no longer be payable then, nothing is granted.
/// Available while every part is.
class CompositePaymentMethod : public PaymentMethodBase<> {
public:
    ENGINE_INJECT(CompositePaymentMethod(const OfferConfig& offer, ContentUnlockService& unlock,
                                         std::vector<std::shared_ptr<IPaymentMethod>> methods));

    void InitiatePurchase(bool unlockContent) override;

private:
    bool AllAvailable() const;
    void OnFirstPaid();

    const OfferConfig& _offer;
    ContentUnlockService& _unlock;
    std::vector<std::shared_ptr<IPaymentMethod>> _methods;
    bool _pending = false;
};

}  // namespace game::store::payments
