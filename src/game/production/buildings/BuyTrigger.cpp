/*
 * Keeps pointers to the two injected services, which it does not own, and registers itself with
 * the raycast service for hits.
 */
#include "game/production/buildings/BuyTrigger.h"

namespace game::production::buildings {

void BuyTrigger::Construct(core::input::IRaycastService& raycastService,
                           UpgradeProductionModelService& productionModelService) {
    _raycastService = &raycastService;
    _productionModelService = &productionModelService;
    raycastService.AddOnRaycastHitListener(*this, &BuyTrigger::OnRaycastHit);
}

}  // namespace game::production::buildings
