#pragma once

#include <memory>
#include <utility>

#include "core/registries/IReadOnlyContainer.h"
#include "engine/container/Inject.h"
#include "game/wallet/ResourceConfigsContainer.h"
#include "game/warehouses/Warehouse.h"
#include "game/warehouses/WarehouseConfig.h"
#include "game/winery/ActualPrestige.h"
#include "game/winery/WineryPartyOrders.h"

namespace game::winery {

using WarehouseRegistry =
    core::registries::IReadOnlyContainer<const warehouses::WarehouseConfig*, std::shared_ptr<warehouses::Warehouse>>;

/// The bar's view of its own stock point: it waits for the bar's warehouse to register, then counts its barrels of
/// the present kind, its cheese and its glasses, and takes out what a finished party used. It must exist before the
/// bar's warehouse registers, since it hears only later registrations.
class WineryWarehouseService : public engine::Owner {
public:
    static constexpr const char* CheeseId = "resources/cheese";
    static constexpr const char* WineglassId = "resources/wineglass";

    ENGINE_INJECT(WineryWarehouseService(wallet::ResourceConfigsContainer& resources,
                                         engine::Named<"WineryWarehouse", const warehouses::WarehouseConfigSO&> config,
                                         WarehouseRegistry& warehouses, ActualPrestige& actualPrestige));

    /// Once when the warehouse is bound, then on every change of any of its slots.
    engine::Event<> OnUpdate;
    /// Once, when the warehouse is bound, after the first `OnUpdate`.
    engine::Event<> OnWarehouseInited;

    bool IsInit() const { return _warehouse != nullptr; }
    /// The bar's warehouse; null until it registers.
    warehouses::Warehouse* Warehouse() const { return _warehouse.get(); }

    using Stock = std::pair<const core::resources::ResourceConfig*, int>;
    Stock GetActualResource() const;
    Stock GetCheeseResource() const;
    Stock GetWineResource() const;

    /// The goods that count towards Continue: each kind's stock, between 0 and the selected offer's need of it.
    int GetSumClamped(const WineryPartyOrders& orders) const;
    /// Takes the selected offer's needs out of the bar, unchecked: a short kind goes below zero.
    void TakeResources(const WineryPartyOrders& orders);

    const ActualPrestige& Prestige() const { return _actualPrestige; }
    int AmountOf(const core::resources::IResourceConfig& resource) const;

private:
    void OnWarehouseAdded(const warehouses::WarehouseConfig* const& config,
                          const std::shared_ptr<warehouses::Warehouse>& warehouse);

    wallet::ResourceConfigsContainer& _resources;
    const warehouses::WarehouseConfigSO& _config;
    ActualPrestige& _actualPrestige;
    std::shared_ptr<warehouses::Warehouse> _warehouse;
};

}  // namespace game::winery
