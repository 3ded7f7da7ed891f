/*
 * Grants resource products through a purchase command, prices offers in a resource, and presents
 * two payments, buying an item and spending one, as a single payment method. Both payments are
 * built once in the constructor. Each purchase then picks one by the wallet's holding, while their
 * events drive the shared availability and outcome.
 */
#include "game/store/payments/PaymentMethods.h"

#include "game/store/PurchaseCommands.h"

namespace game::store::payments {

void ResourceProduct::HandlePurchase(PurchaseCommandFactory& factory) const {
    factory.Create<ResourcePurchaseCommand>(_resource, _value)->Execute();
}

std::shared_ptr<IPaymentMethod> ResourcePaymentFactory::Create(const ResourceOfferConfig& offer) {
    const core::resources::IResourceConfig* resource = offer.PaymentResource();
    if (resource == nullptr) {
        return _creator.Instantiate<LockedPaymentMethod>();
    }
    return Create(offer, *resource, offer.Value());
}

PaymentMethodStrategy::PaymentMethodStrategy(const ResourceOfferConfig& offer,
                                             const core::resources::IResourceConfig& itemResource,
                                             PaymentMethods& methods, wallet::PlayerResourcesModel& wallet)
    : _itemResource(itemResource), _wallet(wallet), _item(itemResource, 1) {
    const core::resources::IResourceConfig* price = offer.PaymentResource();
    _buying = price != nullptr ? methods.Resource(_item, *price, offer.Value()) : methods.Locked();
    // Here the offer is the product and one item is its price; when buying, the item is the
    // product.
    _using = methods.Resource(offer, itemResource, 1);
    _buying->OnAvailabilityChange().Subscribe(*this, [this](bool) { Recheck(); });
    _using->OnAvailabilityChange().Subscribe(*this, [this](bool) { Recheck(); });
    _buying->OnProcessed().Subscribe(*this, [this](bool success) { Forward(success); });
    _using->OnProcessed().Subscribe(*this, [this](bool success) { Forward(success); });
}

IPaymentMethod& PaymentMethodStrategy::Get() {
    // The holding is read on each call: 1 item picks spending, 0 picks buying.
    return _wallet.GetSlotData(_itemResource).Value() > 0 ? *_using : *_buying;
}

// The caller's flag is ignored; the chosen payment is started with true.
void PaymentMethodStrategy::InitiatePurchase(bool /*unlockContent*/) { Get().InitiatePurchase(true); }

void PaymentMethodStrategy::Forward(bool success) { OnProcessed().Raise(success); }

void PaymentMethodStrategy::Recheck() { SetAvailable(_buying->IsAvailable() && _using->IsAvailable()); }

}  // namespace game::store::payments
