#pragma once

#include <memory>
#include <vector>

#include "core/resources/ResourceConfig.h"
#include "core/storage/Data.h"
#include "core/values/ActionValue.h"
#include "engine/container/Inject.h"
#include "game/prestige/PrestigeModel.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/warehouses/WarehouseConfig.h"
#include "game/warehouses/WarehouseRegistries.h"
#include "game/warehouses/final/FinalWarehouseModel.h"

namespace game::production {
class ProductionModelsContainer;
class IPrestigeMultiplier;
}  // namespace game::production
namespace game::prestige {
class PrestigeModel;
}
namespace game::warehouses {
class Warehouse;
class ContainerWarehouses;
class WarehouseConfigSO;
}  // namespace game::warehouses
namespace game::warehouses::final {
class ContainerFinalWarehouseModel;
class FinalWarehouseModel;
}  // namespace game::warehouses::final

namespace game::orders {

/// How heavily a sellable good counts in its price: a bottle weighs four barrels.
class ResourceWeight {
public:
    /// Throws `std::invalid_argument` for a resource that is not sold.
    static int GetWeight(const core::resources::IResourceConfig& resource);
};

/// The soft-currency worth of one unit: every built production's base revenue, weighted by the good, plus a fixed
/// part, all times the prestige multiplier.
class CostResourceCalculator {
public:
    static constexpr double FixedCostBarrel = 50.0;

    ENGINE_INJECT(CostResourceCalculator(production::IPrestigeMultiplier& prestige,
                                         production::ProductionModelsContainer& productions))
        : _prestigeModel(prestige), _containerProductionModel(productions) {}

    double GetCost(const core::resources::IResourceConfig& resource) const;

private:
    production::IPrestigeMultiplier& _prestigeModel;
    production::ProductionModelsContainer& _containerProductionModel;
};

/// A live summary of one warehouse: its slot resources, amounts, capacities, total, worth and fullness. Every
/// assignment is announced, changed or not.
class IWarehouseParamsCalculator {
public:
    using Amounts = std::vector<core::storage::Resource>;

    virtual ~IWarehouseParamsCalculator() = default;
    virtual const std::vector<const core::resources::IResourceConfig*>& ListSlotResources() const = 0;
    virtual core::values::ActionValue<double>& AllCountResource() = 0;
    virtual core::values::ActionValue<Amounts>& AllResourcesInWarehouse() = 0;
    virtual core::values::ActionValue<Amounts>& AllCapacityInWarehouse() = 0;
    virtual core::values::ActionValue<double>& EstimatedCost() = 0;
    virtual core::values::ActionValue<float>& PercentCapacity() = 0;
};

/// What both summaries share: the set-up over a warehouse once it exists, and the amount lists. Each summary
/// finds its warehouse in `InitializeWarehouse`, called by its maker once the summary is whole.
class BaseWarehouseParamsCalculator : public IWarehouseParamsCalculator, public engine::Owner {
public:
    explicit BaseWarehouseParamsCalculator(prestige::PrestigeModel& prestige) : _prestigeService(prestige) {}

    const std::vector<const core::resources::IResourceConfig*>& ListSlotResources() const override { return _slots; }
    core::values::ActionValue<double>& AllCountResource() override { return _count; }
    core::values::ActionValue<Amounts>& AllResourcesInWarehouse() override { return _amounts; }
    core::values::ActionValue<Amounts>& AllCapacityInWarehouse() override { return _capacities; }
    core::values::ActionValue<double>& EstimatedCost() override { return _cost; }
    core::values::ActionValue<float>& PercentCapacity() override { return _percent; }

    virtual void UpdateWarehouseSlot() = 0;
    virtual void InitializeWarehouse() = 0;

protected:
    void InitSlots(warehouses::Warehouse& warehouse);
    void UpdateCountResource();
    void UpdateResourcesInWarehouse();
    void UpdateCapacityResource();

    prestige::PrestigeModel& _prestigeService;
    warehouses::Warehouse* _warehouse = nullptr;

private:
    std::vector<const core::resources::IResourceConfig*> _slots;
    core::values::ActionValue<double> _count{0};
    core::values::ActionValue<Amounts> _amounts;
    core::values::ActionValue<Amounts> _capacities;
    core::values::ActionValue<double> _cost{0};
    core::values::ActionValue<float> _percent{0};
};

/// The final warehouse's summary, which is also the generator's view of what can be ordered.
class WarehouseParamsCalculator : public BaseWarehouseParamsCalculator {
public:
    ENGINE_INJECT(WarehouseParamsCalculator(warehouses::final::ContainerFinalWarehouseModel& container,
                                            CostResourceCalculator& cost, prestige::PrestigeModel& prestige));

    void UpdateWarehouseSlot() override;
    void InitializeWarehouse() override;

private:
    void Initialize(warehouses::final::FinalWarehouseModel& model);
    void UpdateCost();
    void UpdatePercentCapacity();

    warehouses::final::ContainerFinalWarehouseModel& _containerFinalWarehouseModel;
    CostResourceCalculator& _costResourceCalculator;
    warehouses::final::FinalWarehouseModel* _finalWarehouseModel = nullptr;
};

/// The wine bar's stock summary: amounts and capacities.
class WineryWarehouseParamsCalculator : public BaseWarehouseParamsCalculator {
public:
    ENGINE_INJECT(WineryWarehouseParamsCalculator(warehouses::ContainerWarehouses& warehouses,
                                                  const warehouses::WarehouseConfigSO& config,
                                                  prestige::PrestigeModel& prestige));

    void UpdateWarehouseSlot() override;
    void InitializeWarehouse() override;

private:
    void TryInit();

    warehouses::ContainerWarehouses& _containerWarehouse;
    const warehouses::WarehouseConfigSO& _config;
};

}  // namespace game::orders
