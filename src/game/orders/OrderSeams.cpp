/*
 * Hands an order's chest and wine goods on to the services that own them; the bar's warehouse is
 * asked for at each add, and a missing one raises an error naming the resource.
 */
#include "game/orders/OrderSeams.h"

#include <stdexcept>

#include "game/lootboxes/LootboxService.h"
#include "game/warehouses/Warehouse.h"
#include "game/winery/WineryWarehouseService.h"

namespace game::orders {

void LootboxServiceOpener::ShowChestOfType(TypeLootbox type) { _service.ShowChestOfType(type); }

void WineryWarehouseStock::Add(const core::resources::IResourceConfig& resource, double amount) {
    warehouses::Warehouse* bar = _service.Warehouse();
    if (!bar) {
        throw std::runtime_error("No wine bar warehouse for " + resource.GetKey());
    }
    bar->Do().Add(resource, amount);
}

}  // namespace game::orders
