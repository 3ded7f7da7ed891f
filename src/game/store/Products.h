#pragma once

#include <string>

#include "core/resources/ResourceConfig.h"
#include "engine/assets/AssetRef.h"
#include "game/lootboxes/LootboxTypes.h"
#include "game/store/StoreConfig.h"

namespace game::store {

/// A product with a picture of its own on the store item.
class CustomProductConfig : public ProductConfig {
public:
    const std::string& Sprite() const { return _sprite; }
    void Accept(IProductVisitor& visitor) const override;

    void Describe(engine::Fields& f) override;

private:
    std::string _sprite;
};

/// A chest of one kind, opened at once.
class LootBoxProductConfig : public CustomProductConfig {
public:
    lootboxes::TypeLootbox LootBoxType() const { return _lootBoxType; }
    void Accept(IProductVisitor& visitor) const override;

    void HandlePurchase(PurchaseCommandFactory& factory) const override;
    void Describe(engine::Fields& f) override;

private:
    lootboxes::TypeLootbox _lootBoxType = lootboxes::TypeLootbox::None;
};

/// An amount of one resource, added to the wallet.
class ResourceProductConfig : public CustomProductConfig {
public:
    bool IsFree() const { return _isFree; }
    const core::resources::IResourceConfig* Resource() const { return _resource.Get(); }
    double Value() const { return _value; }
    /// The product's own picture when it has one, else the resource's.
    const std::string& ResourceSprite() const;
    void Accept(IProductVisitor& visitor) const override;

    void HandlePurchase(PurchaseCommandFactory& factory) const override;
    void Describe(engine::Fields& f) override;

private:
    bool _isFree = false;
    engine::AssetRef<const core::resources::ResourceConfig> _resource;
    double _value = 0;
};

/// A product that changes a game-wide parameter; every kind below grants its own way.
class GlobalParameterProductConfig : public ResourceProductConfig {};

/// The time machine: its offer buys an item of the wallet, and using one item grants `Minutes` minutes of the
/// estate's present income. The store item shows that income beside the icon of `PaymentResource`, and
/// `ResourceLayoutText` below.
class TimeMachineProductConfig : public GlobalParameterProductConfig {
public:
    float Minutes() const { return _minutes; }
    /// The item, one per use; null when the asset names none.
    const core::resources::IResourceConfig* OfferResource() const { return _offerResource.Get(); }
    const core::resources::IResourceConfig* PaymentResource() const { return _paymentResource.Get(); }
    const std::string& ResourceLayoutText() const { return _resourceLayoutText; }
    void Accept(IProductVisitor& visitor) const override;

    void HandlePurchase(PurchaseCommandFactory& factory) const override;
    void Describe(engine::Fields& f) override;

private:
    float _minutes = 0;
    engine::AssetRef<const core::resources::ResourceConfig> _offerResource;
    engine::AssetRef<const core::resources::ResourceConfig> _paymentResource;
    std::string _resourceLayoutText;
};

/// More of an absence counts for income on return, up to the most the offline configuration allows.
class OfflineTimeLimitProductConfig : public GlobalParameterProductConfig {
public:
    double OfflineTimeDuration() const { return _offlineTimeDuration; }
    void Accept(IProductVisitor& visitor) const override;

    void HandlePurchase(PurchaseCommandFactory& factory) const override;
    bool WouldGrant(PurchaseCommandFactory& factory) const override;
    void Describe(engine::Fields& f) override;

private:
    double _offlineTimeDuration = 0;
};

/// Orders pay more soft coins from now on.
class IncreaseSoftRewardsForOrdersProductConfig : public GlobalParameterProductConfig {
public:
    void HandlePurchase(PurchaseCommandFactory& factory) const override;
};

/// Buildings and field workers earn double from now on. Bought, it is marked as such, so that the advertising
/// campaign's end does not take it back.
class IncomeMultiplicationProductConfig : public GlobalParameterProductConfig {
public:
    void Accept(IProductVisitor& visitor) const override;
    void HandlePurchase(PurchaseCommandFactory& factory) const override;
    bool WouldGrant(PurchaseCommandFactory& factory) const override;
};

/// A period without adverts, or no adverts ever again.
class NoAdsProductConfig : public ProductConfig {
public:
    bool IsUnlimited() const { return _isUnlimited; }
    float Duration() const { return _duration; }
    void Accept(IProductVisitor& visitor) const override;

    void HandlePurchase(PurchaseCommandFactory& factory) const override;
    bool WouldGrant(PurchaseCommandFactory& factory) const override;
    void Describe(engine::Fields& f) override;

private:
    bool _isUnlimited = false;
    float _duration = 0;
};

/// The purchase module's own example product.
class SampleProductConfig : public ProductConfig {
public:
    void HandlePurchase(PurchaseCommandFactory& factory) const override;
};

/// Shows or handles a product by its kind without asking what it is: each kind of product calls its own entry, and
/// an entry that is not overridden passes the product on to the entry of its base kind.
class IProductVisitor {
public:
    virtual ~IProductVisitor() = default;
    virtual void OnProduct(const ProductConfig& product) = 0;
    virtual void OnCustom(const CustomProductConfig& product) { OnProduct(product); }
    virtual void OnLootBox(const LootBoxProductConfig& product) { OnCustom(product); }
    virtual void OnResource(const ResourceProductConfig& product) { OnCustom(product); }
    virtual void OnTimeMachine(const TimeMachineProductConfig& product) { OnResource(product); }
    virtual void OnOfflineTimeLimit(const OfflineTimeLimitProductConfig& product) { OnResource(product); }
    virtual void OnIncomeMultiplication(const IncomeMultiplicationProductConfig& product) { OnResource(product); }
    virtual void OnNoAds(const NoAdsProductConfig& product) { OnProduct(product); }
};

}  // namespace game::store
