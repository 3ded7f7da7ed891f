#pragma once

#include "core/conditions/UnitLogic.h"
#include "core/registries/ContainerForSingleObject.h"
#include "core/resources/ResourceConfig.h"
#include "engine/container/Inject.h"
#include "game/orders/OrderRecords.h"

namespace game::warehouses {
class ContainerWarehouseServices;
}

namespace game::orders {

/// Opens the lootbox window on a chest; the lootbox feature puts its service into `LootboxOpenerSlot`.
class ILootboxOpener {
public:
    virtual ~ILootboxOpener() = default;
    virtual void ShowChestOfType(TypeLootbox type) = 0;
};
using LootboxOpenerSlot = core::registries::ContainerForSingleObject<ILootboxOpener*>;

/// Whether the wine bar is open; the wine bar puts its availability condition into the slot. An empty slot reads
/// as closed.
using WineryAvailabilitySlot = core::registries::ContainerForSingleObject<core::conditions::UnitLogic*>;
inline bool IsWineryAvailable(const WineryAvailabilitySlot& slot) {
    return slot.GetItem() != nullptr && slot.GetItem()->IsAvailable();
}

/// Where cheese and wine glasses won in an order go: the wine bar's own stock point.
class IWineryStock {
public:
    virtual ~IWineryStock() = default;
    virtual void Add(const core::resources::IResourceConfig& resource, double amount) = 0;
};

/// The wine bar's stock point as the warehouse registry knows it, under its key "winery_warehouse".
class WineryWarehouseStock : public IWineryStock {
public:
    static constexpr const char* WarehouseKey = "winery_warehouse";

    ENGINE_INJECT(WineryWarehouseStock(warehouses::ContainerWarehouseServices& services)) : _services(services) {}

    /// Throws `std::runtime_error` while the wine bar's stock point is not registered.
    void Add(const core::resources::IResourceConfig& resource, double amount) override;

private:
    warehouses::ContainerWarehouseServices& _services;
};

}  // namespace game::orders
