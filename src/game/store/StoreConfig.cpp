/*
 * Turns the catalogue's asset references into lists of plain pointers and passes grants and
 * questions from an offer down to its products. A direct purchase walks the products and grants
 * each through the factory, while a paid one hands the whole offer to the unlock service. The
 * lists are built anew on each call, in catalogue order.
 */
#include "game/store/StoreConfig.h"

#include <algorithm>

#include "game/store/ContentUnlockService.h"

namespace game::store {

namespace {

// Empty references are dropped and repeats are kept: A, empty, B, A gives A, B, A. The pointers
// are valid only as long as the assets they point to.
template <class T>
std::vector<const T*> Targets(const std::vector<engine::AssetRef<const T>>& refs) {
    std::vector<const T*> targets;
    targets.reserve(refs.size());
    for (const auto& ref : refs) {
        if (ref) {
            targets.push_back(ref.Get());
        }
    }
    return targets;
}

}  // namespace

std::vector<const ProductConfig*> OfferConfig::Products() const { return Targets(_products); }

void OfferConfig::HandlePurchase(PurchaseCommandFactory& factory) const {
    // A nested offer recurses here, so offers must not contain themselves, directly or through
    // another.
    for (const ProductConfig* product : Products()) {
        product->HandlePurchase(factory);
    }
}

void OfferConfig::HandlePaid(PurchaseCommandFactory& /*factory*/, ContentUnlockService& unlock,
                             bool unlockContent) const {
    if (unlockContent) {
        unlock.UnlockContent(*this);
    }
}

bool OfferConfig::WouldGrant(PurchaseCommandFactory& factory) const {
    const std::vector<const ProductConfig*> products = Products();
    // An offer with no products gives false, so a payment that asks first refuses to sell it.
    return std::any_of(products.begin(), products.end(),
                       [&factory](const ProductConfig* product) { return product->WouldGrant(factory); });
}

void OfferConfig::Describe(engine::Fields& f) {
    ProductConfig::Describe(f);
    f("products", _products);
}

void ResourceOfferConfig::Describe(engine::Fields& f) {
    OfferConfig::Describe(f);
    f("paymentResource", _paymentResource);
    f("Value", _value);
}

std::vector<const OfferConfig*> OffersGroupConfig::Offers() const { return Targets(_offers); }

void OffersGroupConfig::Describe(engine::Fields& f) {
    f("_title", _title);
    f("_description", _description);
    f("_icon", _icon);
    f("offers", _offers);
}

std::vector<const OffersGroupConfig*> StoreConfig::Groups() const { return Targets(_groups); }

std::vector<const OfferConfig*> StoreConfig::AllOffers() const {
    std::vector<const OfferConfig*> offers;
    for (const OffersGroupConfig* group : Groups()) {
        for (const OfferConfig* offer : group->Offers()) {
            // An offer listed in two groups appears twice.
            offers.push_back(offer);
        }
    }
    return offers;
}

}  // namespace game::store
