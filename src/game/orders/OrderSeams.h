#pragma once

#include "core/conditions/UnitLogic.h"
#include "core/registries/ContainerForSingleObject.h"
#include "core/resources/ResourceConfig.h"
#include "engine/container/Inject.h"
#include "game/lootboxes/LootboxService.h"
#include "game/orders/OrderRecords.h"
#include "game/winery/WineryWarehouseService.h"

namespace game::lootboxes {
class LootboxService;
}
namespace game::winery {
class WineryWarehouseService;
}

namespace game::orders {

/// Opens the lootbox window on a chest.
class ILootboxOpener {
public:
    virtual ~ILootboxOpener() = default;
    virtual void ShowChestOfType(TypeLootbox type) = 0;
};

/// The lootbox feature's service behind that door.
class LootboxServiceOpener : public ILootboxOpener {
public:
    ENGINE_INJECT(LootboxServiceOpener(lootboxes::LootboxService& service)) : _service(service) {}
    void ShowChestOfType(TypeLootbox type) override;

private:
    lootboxes::LootboxService& _service;
};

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

/// The wine bar's own warehouse, as its warehouse service holds it.
class WineryWarehouseStock : public IWineryStock {
public:
    ENGINE_INJECT(WineryWarehouseStock(winery::WineryWarehouseService& service)) : _service(service) {}

    /// Throws `std::runtime_error` while the wine bar's warehouse is not registered.
    void Add(const core::resources::IResourceConfig& resource, double amount) override;

private:
    winery::WineryWarehouseService& _service;
};

}  // namespace game::orders
