/*
 * Both steps resolve the service from the remembered scope and leave the registry work to it.
 */
#include "game/warehouses/RebindableStockPoint.h"

#include "game/warehouses/WarehouseService.h"

namespace game::warehouses {

void RebindableStockPoint::Rebind() {
    if (!_scope) {
        return;
    }
    _scope->Resolve<IWarehouseService>().ReplaceInContainer();
}

void RebindableStockPoint::Wipe() {
    if (!_scope) {
        return;
    }
    IWarehouseService& service = _scope->Resolve<IWarehouseService>();
    // A service not built on this base is only removed, with nothing settled.
    if (auto* settling = dynamic_cast<WarehouseServiceBase*>(&service)) {
        settling->SettlePromises();
    }
    service.RemoveFromContainer();
}

}  // namespace game::warehouses
