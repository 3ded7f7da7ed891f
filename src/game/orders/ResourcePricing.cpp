/*
 * Prices one unit of a good and keeps live summaries of the final warehouse and the wine bar's
 * stock. Each summary is set up once, either in its constructor or when its container announces
 * the warehouse. From then on a slot change or a prestige save runs the subclass's
 * UpdateWarehouseSlot, which recomputes its figures from the slots in full and publishes them
 * through the shared values.
 */
#include "game/orders/ResourcePricing.h"

#include <stdexcept>

#include "game/prestige/PrestigeModel.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/warehouses/Warehouse.h"
#include "game/warehouses/WarehouseRegistries.h"
#include "game/warehouses/final/FinalWarehouseModel.h"

namespace game::orders {

int ResourceWeight::GetWeight(const core::resources::IResourceConfig& resource) {
    const std::string key = resource.GetKey();
    if (key == "resources/grapes_pack" || key == "resources/barrel" || key == "resources/barrel_aged") {
        return 1;
    }
    if (key == "resources/bottles" || key == "resources/bottles_pack") {
        return 4;
    }
    throw std::invalid_argument("Не определенён вес для этого ресурса");
}

double CostResourceCalculator::GetCost(const core::resources::IResourceConfig& resource) const {
    double revenue = 0;
    for (const auto& [key, model] : _containerProductionModel.Items()) {
        // Level 0 adds nothing, so with no production built a unit still costs the fixed part
        // times the multiplier.
        if (model->GetLevel() > 0) {
            revenue += model->Upgrades.ProductionAttributes.GetBaseRevenue();
        }
    }
    const int weight = ResourceWeight::GetWeight(resource);
    // The fixed part is not weighted, so a bottle costs less than four barrels: with revenue 25
    // and multiplier 2, a barrel is (25 + 50) * 2 = 150 and a bottle (100 + 50) * 2 = 300.
    return (revenue * weight + FixedCostBarrel) * _prestigeModel.GetMultiplier();
}

// Must run once per summary, since a second call would subscribe to the slots and to prestige
// again. Callers guard this with their own pointer checks.
void BaseWarehouseParamsCalculator::InitSlots(warehouses::Warehouse& warehouse) {
    _warehouse = &warehouse;
    _slots = warehouse.GetAllResourceConfigsInSlots();
    for (const auto* resource : _slots) {
        warehouse[*resource].Observable().SlotChange().Subscribe(
            *this, [this](const warehouses::IReadOnlySlotData&) { UpdateWarehouseSlot(); });
    }
    UpdateWarehouseSlot();
    // Worth depends on the prestige multiplier, which can move without any slot changing.
    _prestigeService.AddListener(*this, [this, first = true](const std::shared_ptr<prestige::PrestigeData>&) mutable {
        if (first) {
            first = false;  // the listener hears the record at once; only later saves are upgrades
            return;
        }
        UpdateWarehouseSlot();
    });
}

// Adds units of different goods without weighting them: 3 barrels and 2 bottles count as 5.
void BaseWarehouseParamsCalculator::UpdateCountResource() {
    double total = 0;
    for (const auto* resource : _slots) {
        total += (*_warehouse)[*resource].SlotData().Value();
    }
    _count.SetValue(total);
}

// One entry per slot, empty ones included, in the order of the slot list. The capacities are built
// the same way, so both lists match by index.
void BaseWarehouseParamsCalculator::UpdateResourcesInWarehouse() {
    Amounts amounts;
    for (const auto* resource : _slots) {
        core::storage::Resource entry(resource->GetKey());
        entry.Value = (*_warehouse)[*resource].SlotData().Value();
        amounts.push_back(std::move(entry));
    }
    _amounts.SetValue(std::move(amounts));
}

void BaseWarehouseParamsCalculator::UpdateCapacityResource() {
    Amounts capacities;
    for (const auto* resource : _slots) {
        core::storage::Resource entry(resource->GetKey());
        entry.Value = (*_warehouse)[*resource].SlotData().Capacity();
        capacities.push_back(std::move(entry));
    }
    _capacities.SetValue(std::move(capacities));
}

WarehouseParamsCalculator::WarehouseParamsCalculator(warehouses::final::ContainerFinalWarehouseModel& container,
                                                     CostResourceCalculator& cost, prestige::PrestigeModel& prestige)
    : BaseWarehouseParamsCalculator(prestige), _containerFinalWarehouseModel(container), _costResourceCalculator(cost) {
    // Inside a constructor the virtual call stops at this class's own version; an override in a
    // further subclass would not be reached.
    InitializeWarehouse();
}

void WarehouseParamsCalculator::InitializeWarehouse() {
    if (auto* model = _containerFinalWarehouseModel.GetItem()) {
        Initialize(*model);
        return;
    }
    _containerFinalWarehouseModel.OnItemAdded().Subscribe(*this,
                                                          [this](warehouses::final::FinalWarehouseModel* const& model) {
                                                              // Later additions are ignored: the summary stays
                                                              // with the first model it was given.
                                                              if (model && !_finalWarehouseModel) {
                                                                  Initialize(*model);
                                                              }
                                                          });
}

void WarehouseParamsCalculator::Initialize(warehouses::final::FinalWarehouseModel& model) {
    // Set before InitSlots, whose first update already computes the fullness and would skip it
    // without a model.
    _finalWarehouseModel = &model;
    InitSlots(model.GetWarehouse());
    // Capacity alters only the fullness, so the amounts and the worth are left alone.
    model.Capacity.OnUpdate.Subscribe(*this, [this](int) { UpdatePercentCapacity(); });
}

void WarehouseParamsCalculator::UpdateWarehouseSlot() {
    // Each step publishes its own value, so a listener to the worth may still read the previous
    // total and amounts.
    UpdateCost();
    UpdateCountResource();
    UpdateResourcesInWarehouse();
    UpdatePercentCapacity();
}

void WarehouseParamsCalculator::UpdateCost() {
    double cost = 0;
    for (const auto* resource : ListSlotResources()) {
        cost += _costResourceCalculator.GetCost(*resource) * (*_warehouse)[*resource].SlotData().Value();
    }
    EstimatedCost().SetValue(cost);
}

void WarehouseParamsCalculator::UpdatePercentCapacity() {
    if (!_finalWarehouseModel) {
        return;
    }
    // Fullness is a fraction from the model's capacity and free space: 40 with 10 free gives 30 /
    // 40 = 0.75.
    const float capacity = _finalWarehouseModel->CurrentCapacity();
    // An empty grid holds nothing: it reads as empty, never as 0/0.
    const float percent = capacity > 0 ? (capacity - _finalWarehouseModel->CurrentFreeSpace()) / capacity : 0.0F;
    PercentCapacity().SetValue(percent);
}

WineryWarehouseParamsCalculator::WineryWarehouseParamsCalculator(warehouses::ContainerWarehouses& warehouses,
                                                                 const warehouses::WarehouseConfigSO& config,
                                                                 prestige::PrestigeModel& prestige)
    : BaseWarehouseParamsCalculator(prestige), _containerWarehouse(warehouses), _config(config) {
    InitializeWarehouse();
}

void WineryWarehouseParamsCalculator::InitializeWarehouse() {
    if (_containerWarehouse.TryGetItem(&_config.Config())) {
        TryInit();
        return;
    }
    // The event fires for whichever warehouse is added, so its arguments are ignored and TryInit
    // looks up the configured one.
    _containerWarehouse.OnItemAdded().Subscribe(
        *this, [this](const warehouses::WarehouseConfig* const&, const std::shared_ptr<warehouses::Warehouse>&) {
            TryInit();
        });
}

void WineryWarehouseParamsCalculator::TryInit() {
    // The subscription stays after set-up, and this check keeps later additions from initialising
    // again.
    if (_warehouse) {
        return;
    }
    if (auto warehouse = _containerWarehouse.TryGetItem(&_config.Config())) {
        InitSlots(*warehouse);
    }
}

// Worth and fullness are not computed here and keep their initial 0.
void WineryWarehouseParamsCalculator::UpdateWarehouseSlot() {
    UpdateCapacityResource();
    UpdateResourcesInWarehouse();
    UpdateCountResource();
}

}  // namespace game::orders
