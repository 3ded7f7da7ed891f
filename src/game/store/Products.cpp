/*
 * Defines how each kind of product is granted, visited and described. HandlePurchase turns the
 * product's fields into a command from the factory and executes it at once, while the WouldGrant
 * overrides build the same command and only ask it. The products hold settings and no purchase
 * state, so both can be const.
 */
#include "game/store/Products.h"

#include "game/store/PurchaseCommandFactory.h"
#include "game/store/PurchaseCommands.h"

namespace game::store {

// Each override passes *this with its own static type, which picks the matching visitor entry. A
// kind without an override is visited as its base: IncreaseSoftRewardsForOrdersProductConfig
// arrives at OnResource and SampleProductConfig at OnProduct.
void ProductConfig::Accept(IProductVisitor& visitor) const { visitor.OnProduct(*this); }
void CustomProductConfig::Accept(IProductVisitor& visitor) const { visitor.OnCustom(*this); }
void LootBoxProductConfig::Accept(IProductVisitor& visitor) const { visitor.OnLootBox(*this); }
void ResourceProductConfig::Accept(IProductVisitor& visitor) const { visitor.OnResource(*this); }
void TimeMachineProductConfig::Accept(IProductVisitor& visitor) const { visitor.OnTimeMachine(*this); }
void OfflineTimeLimitProductConfig::Accept(IProductVisitor& visitor) const { visitor.OnOfflineTimeLimit(*this); }
void IncomeMultiplicationProductConfig::Accept(IProductVisitor& visitor) const {
    visitor.OnIncomeMultiplication(*this);
}
void NoAdsProductConfig::Accept(IProductVisitor& visitor) const { visitor.OnNoAds(*this); }

void CustomProductConfig::Describe(engine::Fields& f) {
    ProductConfig::Describe(f);
    f("Sprite", _sprite);
}

void LootBoxProductConfig::HandlePurchase(PurchaseCommandFactory& factory) const {
    factory.Create<LootBoxPurchaseCommand>(_lootBoxType)->Execute();
}

void LootBoxProductConfig::Describe(engine::Fields& f) {
    CustomProductConfig::Describe(f);
    f("LootBoxType", _lootBoxType);
}

const std::string& ResourceProductConfig::ResourceSprite() const {
    // With neither a picture nor a resource the result is the product's own empty string, so an
    // unset resource is not dereferenced. The reference returned belongs to the product or to its
    // resource and is valid no longer than its owner.
    if (!Sprite().empty() || !_resource) {
        return Sprite();
    }
    return _resource->GetSprite();
}

void ResourceProductConfig::HandlePurchase(PurchaseCommandFactory& factory) const {
    // A product whose resource is not set grants nothing and raises no error.
    if (const core::resources::IResourceConfig* resource = Resource()) {
        factory.Create<ResourcePurchaseCommand>(*resource, _value)->Execute();
    }
}

void ResourceProductConfig::Describe(engine::Fields& f) {
    CustomProductConfig::Describe(f);
    f("IsFree", _isFree);
    // The described name differs from the member's, so renaming the member need not change it.
    f("ResourceConfigContainer", _resource);
    f("Value", _value);
}

void TimeMachineProductConfig::HandlePurchase(PurchaseCommandFactory& factory) const {
    // Only the minutes reach the command; the resource and value inherited from
    // ResourceProductConfig play no part in this grant.
    factory.Create<TimeMachinePurchaseCommand>(_minutes)->Execute();
}

void TimeMachineProductConfig::Describe(engine::Fields& f) {
    ResourceProductConfig::Describe(f);
    f("Minutes", _minutes);
    f("OfferResource", _offerResource);
    f("PaymentResource", _paymentResource);
    f("ResourceLayoutText", _resourceLayoutText);
}

void OfflineTimeLimitProductConfig::HandlePurchase(PurchaseCommandFactory& factory) const {
    factory.Create<OfflineTimeLimitPurchaseCommand>(_offlineTimeDuration)->Execute();
}

bool OfflineTimeLimitProductConfig::WouldGrant(PurchaseCommandFactory& factory) const {
    // Takes the same duration as HandlePurchase, so the answer is about the very grant a purchase
    // would make; a change to one must be made to the other.
    return factory.Create<OfflineTimeLimitPurchaseCommand>(_offlineTimeDuration)->WouldGrant();
}

void OfflineTimeLimitProductConfig::Describe(engine::Fields& f) {
    ResourceProductConfig::Describe(f);
    f("OfflineTimeDuration", _offlineTimeDuration);
}

void IncreaseSoftRewardsForOrdersProductConfig::HandlePurchase(PurchaseCommandFactory& factory) const {
    factory.Create<IncreaseSoftRewardsForOrdersPurchaseCommand>()->Execute();
}

void IncomeMultiplicationProductConfig::HandlePurchase(PurchaseCommandFactory& factory) const {
    auto command = factory.Create<IncomeMultiplicationPurchaseCommand>();
    // The mark is set before Execute, so the command already counts as bought when it grants.
    command->MarkBought();
    command->Execute();
}

bool IncomeMultiplicationProductConfig::WouldGrant(PurchaseCommandFactory& factory) const {
    auto command = factory.Create<IncomeMultiplicationPurchaseCommand>();
    // Marked as in HandlePurchase, so the question is put for a bought multiplication, not for an
    // unmarked one.
    command->MarkBought();
    return command->WouldGrant();
}

void NoAdsProductConfig::HandlePurchase(PurchaseCommandFactory& factory) const {
    // Both fields are passed even when the product is unlimited; choosing between them is left to
    // the command.
    factory.Create<NoAdsPurchaseCommand>(_isUnlimited, _duration)->Execute();
}

bool NoAdsProductConfig::WouldGrant(PurchaseCommandFactory& factory) const {
    return factory.Create<NoAdsPurchaseCommand>(_isUnlimited, _duration)->WouldGrant();
}

void NoAdsProductConfig::Describe(engine::Fields& f) {
    ProductConfig::Describe(f);
    f("IsUnlimited", _isUnlimited);
    f("Duration", _duration);
}

void SampleProductConfig::HandlePurchase(PurchaseCommandFactory& factory) const {
    factory.Create<SampleProductPurchaseCommand>()->Execute();
}

}  // namespace game::store
