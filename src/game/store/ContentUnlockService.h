#pragma once

#include "engine/container/Inject.h"
#include "game/store/PurchaseCommandFactory.h"
#include "game/store/StoreConfig.h"

namespace game::store {

/// Grants what a paid offer holds. The catalogue's own offer with the paid offer's id is granted, so an offer
/// copied into a window grants what the catalogue says; an id the catalogue lacks grants nothing.
class ContentUnlockService {
public:
    ENGINE_INJECT(ContentUnlockService(const StoreConfig& storeConfig, PurchaseCommandFactory& factory))
        : _storeConfig(storeConfig), _factory(factory) {}

    void UnlockContent(const OfferConfig& offer);

private:
    const StoreConfig& _storeConfig;
    PurchaseCommandFactory& _factory;
};

}  // namespace game::store
