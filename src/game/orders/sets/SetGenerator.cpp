/*
 * Makes a random order: a price coefficient, a resource and an amount. The resource comes from
 * sufficiently stocked goods if there are some, and otherwise from slot resources that a built
 * production can make. The amount follows the same split, so GenerateNumResourceInOrder looks the
 * chosen resource up in the stock again.
 */
#include "game/orders/sets/SetGenerator.h"

#include <stdexcept>

#include "game/orders/ResourcePricing.h"
#include "game/parameters/GlobalParameters.h"
#include "game/parameters/Parameters.h"
#include "game/production/ProductionModelsContainer.h"

namespace game::orders::sets {

namespace {

constexpr double MinimumStock = 2;

std::vector<core::storage::Resource> Stocked(IWarehouseParamsCalculator& warehouse) {
    std::vector<core::storage::Resource> stocked;
    for (const core::storage::Resource& held : warehouse.AllResourcesInWarehouse().Value()) {
        // The limit is inclusive: a stock of exactly 2 qualifies.
        if (held.Value >= MinimumStock) {
            stocked.push_back(held);
        }
    }
    return stocked;
}

}  // namespace

float GeneratorOrders::GetSizeMultiplier() const {
    return static_cast<float>(_parameters.GetParameter<parameters::OrderCapacityMultiplier>().GetValue());
}

std::shared_ptr<OrderData> GeneratorOrders::GenerateOrder() {
    auto order = std::make_shared<OrderData>();
    order->OrderPriceCoefficient = GenerateOrderPriceCoefficient();
    const std::string resource = GenerateResourceConfig();
    core::storage::Resource required(resource);
    required.Value = GenerateNumResourceInOrder(resource);
    order->RequiredResource = required;
    // The uploaded side names the same resource as the required one, so the two amounts can be
    // compared as the order fills.
    order->UploadedResource = core::storage::Resource(resource);
    return order;
}

std::string GeneratorOrders::GenerateResourceConfig() {
    const std::vector<core::storage::Resource> stocked = Stocked(_warehouse);
    if (!stocked.empty()) {
        return stocked[static_cast<std::size_t>(_random.Range(0, static_cast<int>(stocked.size())))].Id;
    }
    std::vector<const core::resources::IResourceConfig*> unlocked;
    for (const core::resources::IResourceConfig* slot : _warehouse.ListSlotResources()) {
        for (const auto& model : _productions.GetModelsProduceResource(slot)) {
            if (model->GetLevel() > 0) {
                unlocked.push_back(slot);
                // One built production is enough; stopping here lists the resource once, so having
                // several producers does not raise its odds in the draw.
                break;
            }
        }
    }
    // Drawing from an empty list would index out of range, so the lack of a choice ends in an
    // exception.
    if (unlocked.empty()) {
        throw std::runtime_error("No unlocked resources");
    }
    return unlocked[static_cast<std::size_t>(_random.Range(0, static_cast<int>(unlocked.size())))]->GetKey();
}

int GeneratorOrders::GenerateNumResourceInOrder(const std::string& resource) {
    for (const core::storage::Resource& held : Stocked(_warehouse)) {
        if (held.Id == resource) {
            // The cast drops the fraction: 10 held, a coefficient of 0.75 and a multiplier of 1
            // give 7.
            return static_cast<int>(held.Value * GenerateOrderSizeCoefficient() * GetSizeMultiplier());
        }
    }
    // Reached when the resource is not sufficiently stocked. The base is a whole number from 1 to
    // 3, so a multiplier of 2 gives 2, 4 or 6.
    return static_cast<int>(GenerateOrderSizeCoefficientInEmptySlot());
}

}  // namespace game::orders::sets
