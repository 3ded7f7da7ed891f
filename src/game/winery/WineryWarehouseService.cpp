/*
 * Finds the bar's warehouse among those being registered, binds to it once, and forwards its slot
 * changes as a single update event. The stock queries and the withdrawal read the present barrel
 * kind on each call, so they follow a prestige change without being told. They dereference the
 * bound warehouse, so callers must wait until it is initialised.
 */
#include "game/winery/WineryWarehouseService.h"

#include <algorithm>

#include "engine/runtime/Cast.h"

namespace game::winery {

// The name in the parameter type has to match the id under which WineryInstaller binds the bar's
// warehouse configuration.
WineryWarehouseService::WineryWarehouseService(
    wallet::ResourceConfigsContainer& resources,
    engine::Named<"WineryWarehouse", const warehouses::WarehouseConfigSO&> config, WarehouseRegistry& warehouses,
    ActualPrestige& actualPrestige)
    : _resources(resources), _config(config.Get()), _actualPrestige(actualPrestige) {
    warehouses.OnItemAdded().Subscribe(*this, &WineryWarehouseService::OnWarehouseAdded);
}

void WineryWarehouseService::OnWarehouseAdded(const warehouses::WarehouseConfig* const& config,
                                              const std::shared_ptr<warehouses::Warehouse>& warehouse) {
    // Warehouses are matched by configuration key, not by address. Once one is bound, later
    // registrations are ignored, so the slots are subscribed and the initialised event is raised
    // only once.
    if (config == nullptr || !warehouse || config->GetKey() != _config.Config().GetKey() || _warehouse) {
        return;
    }
    // Set before the events are raised, so that listeners can already query the stock.
    _warehouse = warehouse;
    for (const core::resources::IResourceConfig* resource : _warehouse->GetAllResourceConfigsInSlots()) {
        (*_warehouse)[*resource].Observable().SlotChange().Subscribe(
            *this, [this](const warehouses::IReadOnlySlotData&) { OnUpdate.Raise(); });
    }
    OnUpdate.Raise();
    OnWarehouseInited.Raise();
}

int WineryWarehouseService::AmountOf(const core::resources::IResourceConfig& resource) const {
    return engine::SaturatingCast<int>((*_warehouse)[resource].SlotData().Value());
}

WineryWarehouseService::Stock WineryWarehouseService::GetActualResource() const {
    const core::resources::ResourceConfig& kind = _actualPrestige.Resource();
    return {&kind, AmountOf(kind)};
}

WineryWarehouseService::Stock WineryWarehouseService::GetCheeseResource() const {
    const core::resources::ResourceConfig& cheese = _resources.Resource(CheeseId);
    return {&cheese, AmountOf(cheese)};
}

WineryWarehouseService::Stock WineryWarehouseService::GetWineResource() const {
    const core::resources::ResourceConfig& glass = _resources.Resource(WineglassId);
    return {&glass, AmountOf(glass)};
}

// Clamping each kind separately keeps a surplus of one from covering a lack of another. For a need
// of 6 barrels, 3 cheese and 3 glasses, a stock of 10, 1 and -2 counts as 6 + 1 + 0 = 7.
int WineryWarehouseService::GetSumClamped(const WineryPartyOrders& orders) const {
    const WineryPartyData& need = orders.CurrentOrder();
    const auto clamp = [](int have, int want) { return std::clamp(have, 0, std::max(0, want)); };
    return clamp(GetActualResource().second, need.Barrels) + clamp(GetCheeseResource().second, need.Cheese) +
           clamp(GetWineResource().second, need.Glasses);
}

// Barrels are taken from the kind that is present at the time of the call. The offer must still be
// the finished party's, so call this before a new cycle replaces the orders.
void WineryWarehouseService::TakeResources(const WineryPartyOrders& orders) {
    const WineryPartyData& need = orders.CurrentOrder();
    warehouses::ISlotOperation& take = _warehouse->Do();
    take.Substract(_actualPrestige.Resource(), need.Barrels);
    take.Substract(_resources.Resource(WineglassId), need.Glasses);
    take.Substract(_resources.Resource(CheeseId), need.Cheese);
}

}  // namespace game::winery
