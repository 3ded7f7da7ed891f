#include "game/orders/OrderSeams.h"

#include <stdexcept>

#include "game/warehouses/IWarehouseService.h"
#include "game/warehouses/WarehouseRegistries.h"

namespace game::orders {

void WineryWarehouseStock::Add(const core::resources::IResourceConfig& resource, double amount) {
    warehouses::IWarehouseService* service = _services.GetItem(std::string(WarehouseKey));
    if (!service) {
        throw std::runtime_error(std::string("No stock point ") + WarehouseKey + " for " + resource.GetKey());
    }
    service->AddToWarehouse(resource, amount);
}

}  // namespace game::orders
