#pragma once

#include <string>
#include <vector>

#include "core/resources/ResourceConfig.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"

namespace game::store {

class ContentUnlockService;
class PurchaseCommandFactory;
class IProductVisitor;
class ResourceOfferConfig;

/// Something the store can grant: a resource, a switch, a chest, or a whole offer of such things.
class IProduct {
public:
    virtual ~IProduct() = default;
    /// Grants the product at once, through a command made by the factory.
    virtual void HandlePurchase(PurchaseCommandFactory& factory) const = 0;
    /// What a payment made for the product grants: the product itself, at once, whatever the payment says. An offer
    /// grants the catalogue's content instead, and only when the payment unlocks content.
    virtual void HandlePaid(PurchaseCommandFactory& factory, ContentUnlockService& /*unlock*/,
                            bool /*unlockContent*/) const {
        HandlePurchase(factory);
    }
    /// Whether granting the product now would give the player anything, asked of the command its grant makes; a
    /// product that cannot tell says it would.
    virtual bool WouldGrant(PurchaseCommandFactory& /*factory*/) const { return true; }
};

/// A product of the catalogue. Its id is how the store and the tutorial find it.
class ProductConfig : public engine::Asset, public IProduct {
public:
    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    /// Hands the product to the visitor's entry for its own kind.
    virtual void Accept(IProductVisitor& visitor) const;

    void Describe(engine::Fields& f) override { f("id", _id); }

private:
    std::string _id;
};

/// What the player buys with one tap: a list of products granted together, in list order. An offer is a product
/// itself, so one offer may hold another.
class OfferConfig : public ProductConfig {
public:
    std::vector<const ProductConfig*> Products() const;
    void HandlePurchase(PurchaseCommandFactory& factory) const override;
    void HandlePaid(PurchaseCommandFactory& factory, ContentUnlockService& unlock, bool unlockContent) const override;
    /// While any of its products would.
    bool WouldGrant(PurchaseCommandFactory& factory) const override;
    /// The offer as a priced one, when it is of that kind (it may still name no payment); else null.
    virtual const ResourceOfferConfig* Priced() const { return nullptr; }

    void Describe(engine::Fields& f) override;

private:
    std::vector<engine::AssetRef<const ProductConfig>> _products;
};

/// An offer with a price in a resource of the wallet.
class ResourceOfferConfig : public OfferConfig {
public:
    const core::resources::IResourceConfig* PaymentResource() const { return _paymentResource.Get(); }
    double Value() const { return _value; }
    const ResourceOfferConfig* Priced() const override { return this; }

    void Describe(engine::Fields& f) override;

private:
    engine::AssetRef<const core::resources::ResourceConfig> _paymentResource;
    double _value = 0;
};

/// A titled group of offers, shown together in the store.
class OffersGroupConfig : public engine::Asset {
public:
    const std::string& Title() const { return _title; }
    const std::string& Description() const { return _description; }
    const std::string& Icon() const { return _icon; }
    std::vector<const OfferConfig*> Offers() const;

    void Describe(engine::Fields& f) override;

private:
    std::string _title;
    std::string _description;
    std::string _icon;
    std::vector<engine::AssetRef<const OfferConfig>> _offers;
};

/// The store's catalogue: its groups in display order.
class StoreConfig : public engine::Asset {
public:
    std::vector<const OffersGroupConfig*> Groups() const;
    /// Every group's offers, groups and offers in catalogue order.
    std::vector<const OfferConfig*> AllOffers() const;

    void Describe(engine::Fields& f) override { f("_groups", _groups); }

private:
    std::vector<engine::AssetRef<const OffersGroupConfig>> _groups;
};

}  // namespace game::store
