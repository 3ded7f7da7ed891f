/*
 * Searches the catalogue for the offer's id and has the first match carry out its own purchase,
 * then stops.
 */
#include "game/store/ContentUnlockService.h"

namespace game::store {

void ContentUnlockService::UnlockContent(const OfferConfig& offer) {
    for (const OfferConfig* candidate : _storeConfig.AllOffers()) {
        if (candidate->Id() == offer.Id()) {
            candidate->HandlePurchase(_factory);
            return;
        }
    }
}

}  // namespace game::store
