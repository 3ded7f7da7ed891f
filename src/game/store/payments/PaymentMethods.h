#pragma once

#include <memory>
#include <vector>

#include "core/startup/ICreator.h"
#include "engine/container/Inject.h"
#include "game/store/payments/PaymentKinds.h"

namespace game::store::payments {

/// A product that is one amount of one resource, for payments that buy an item rather than an offer.
class ResourceProduct : public IProduct {
public:
    ResourceProduct(const core::resources::IResourceConfig& resource, double value)
        : _resource(resource), _value(value) {}

    void HandlePurchase(PurchaseCommandFactory& factory) const override;

private:
    const core::resources::IResourceConfig& _resource;
    double _value;
};

/// The outcome of one processed payment, as the store announces it.
struct PaymentData {
    bool Success = false;
    IPaymentMethod* PaymentMethod = nullptr;
    const OfferConfig* Offer = nullptr;
};

/// Raised on the signal bus by the store for every processed payment.
struct OnPaymentProcessedSignal {
    PaymentData Data;
};

class AdPaymentFactory {
public:
    ENGINE_INJECT(AdPaymentFactory(core::startup::ICreator& creator)) : _creator(creator) {}
    std::shared_ptr<IPaymentMethod> Create(const OfferConfig& offer, ads::AdType type) {
        return _creator.Instantiate<AdPaymentMethod>(offer, type);
    }

private:
    core::startup::ICreator& _creator;
};

class FreePaymentFactory {
public:
    ENGINE_INJECT(FreePaymentFactory(core::startup::ICreator& creator)) : _creator(creator) {}
    std::shared_ptr<IPaymentMethod> Create(const OfferConfig& offer) {
        return _creator.Instantiate<FreePaymentMethod>(offer);
    }

private:
    core::startup::ICreator& _creator;
};

class LockedPaymentFactory {
public:
    ENGINE_INJECT(LockedPaymentFactory(core::startup::ICreator& creator)) : _creator(creator) {}
    std::shared_ptr<IPaymentMethod> Create() { return _creator.Instantiate<LockedPaymentMethod>(); }

private:
    core::startup::ICreator& _creator;
};

class ResourcePaymentFactory {
public:
    ENGINE_INJECT(ResourcePaymentFactory(core::startup::ICreator& creator)) : _creator(creator) {}
    std::shared_ptr<IPaymentMethod> Create(const IProduct& product, const core::resources::IResourceConfig& resource,
                                           double price) {
        return _creator.Instantiate<ResourcePaymentMethod>(product, resource, price);
    }
    /// The offer's own price; an offer without a payment resource cannot be paid and gets a locked method.
    std::shared_ptr<IPaymentMethod> Create(const ResourceOfferConfig& offer);

private:
    core::startup::ICreator& _creator;
};

class GlobalParameterPaymentFactory {
public:
    ENGINE_INJECT(GlobalParameterPaymentFactory(core::startup::ICreator& creator)) : _creator(creator) {}
    template <class T>
    std::shared_ptr<IPaymentMethod> Create(const OfferConfig& offer) {
        return _creator.Instantiate<GlobalParameterPaymentMethod<T>>(offer);
    }

private:
    core::startup::ICreator& _creator;
};

class CompositePaymentFactory {
public:
    ENGINE_INJECT(CompositePaymentFactory(core::startup::ICreator& creator)) : _creator(creator) {}
    std::shared_ptr<IPaymentMethod> Create(const OfferConfig& offer,
                                           std::vector<std::shared_ptr<IPaymentMethod>> methods) {
        return _creator.Instantiate<CompositePaymentMethod>(offer, std::move(methods));
    }

private:
    core::startup::ICreator& _creator;
};

/// The store's one entry to its payment kinds: it asks here for the method that suits each offer.
class PaymentMethods {
public:
    ENGINE_INJECT(PaymentMethods(AdPaymentFactory& ad, FreePaymentFactory& free, ResourcePaymentFactory& resource,
                                 LockedPaymentFactory& locked, GlobalParameterPaymentFactory& globalParameter,
                                 CompositePaymentFactory& composite))
        : _ad(ad),
          _free(free),
          _resource(resource),
          _locked(locked),
          _globalParameter(globalParameter),
          _composite(composite) {}

    std::shared_ptr<IPaymentMethod> Free(const OfferConfig& offer) { return _free.Create(offer); }
    std::shared_ptr<IPaymentMethod> Ad(const OfferConfig& offer, ads::AdType type) { return _ad.Create(offer, type); }
    std::shared_ptr<IPaymentMethod> Resource(const IProduct& product, const core::resources::IResourceConfig& resource,
                                             double price) {
        return _resource.Create(product, resource, price);
    }
    std::shared_ptr<IPaymentMethod> Resource(const ResourceOfferConfig& offer) { return _resource.Create(offer); }
    template <class T>
    std::shared_ptr<IPaymentMethod> GlobalParameter(const OfferConfig& offer) {
        return _globalParameter.Create<T>(offer);
    }
    std::shared_ptr<IPaymentMethod> Composite(const OfferConfig& offer,
                                              std::vector<std::shared_ptr<IPaymentMethod>> methods) {
        return _composite.Create(offer, std::move(methods));
    }
    std::shared_ptr<IPaymentMethod> Locked() { return _locked.Create(); }

private:
    AdPaymentFactory& _ad;
    FreePaymentFactory& _free;
    ResourcePaymentFactory& _resource;
    LockedPaymentFactory& _locked;
    GlobalParameterPaymentFactory& _globalParameter;
    CompositePaymentFactory& _composite;
};

/// The time machine's payment: while the wallet holds the machine's item, a tap spends one and grants the income;
/// otherwise it buys one item at the offer's price. It reports every outcome of its inner payments, whoever asked
/// them to pay.
class PaymentMethodStrategy : public PaymentMethodBase<> {
public:
    ENGINE_INJECT(PaymentMethodStrategy(const ResourceOfferConfig& offer,
                                        const core::resources::IResourceConfig& itemResource, PaymentMethods& methods,
                                        wallet::PlayerResourcesModel& wallet));

    /// The payment that suits the wallet now.
    IPaymentMethod& Get();
    void InitiatePurchase(bool unlockContent) override;

private:
    void Recheck();
    void Forward(bool success);

    const core::resources::IResourceConfig& _itemResource;
    wallet::PlayerResourcesModel& _wallet;
    ResourceProduct _item;
    std::shared_ptr<IPaymentMethod> _buying;
    std::shared_ptr<IPaymentMethod> _using;
};

}  // namespace game::store::payments
