#pragma once

#include "engine/runtime/Random.h"
#include "game/orders/sets/SetStates.h"

namespace game::production {
class ProductionModelsContainer;
}
namespace game::parameters {
class GlobalParameters;
}

namespace game::orders {
class IWarehouseParamsCalculator;
}

namespace game::orders::sets {

/// Draws an offer from what the final warehouse holds (two units or more), or else from what an unlocked
/// production could make, sized by the stock and the order-size parameter, priced at 0.8 to 1.4.
class GeneratorOrders : public IOrderMaker {
public:
    GeneratorOrders(IWarehouseParamsCalculator& warehouse, production::ProductionModelsContainer& productions,
                    parameters::GlobalParameters& parameters, engine::Random& random)
        : _warehouse(warehouse), _productions(productions), _parameters(parameters), _random(random) {}

    std::shared_ptr<OrderData> GenerateOrder() override;
    /// One chance in five.
    bool LootboxDropped() override { return _random.Range(0, 100) < 20; }

    /// Throws "No unlocked resources" when nothing can be ordered.
    std::string GenerateResourceConfig();
    int GenerateNumResourceInOrder(const std::string& resource);
    float GenerateOrderPriceCoefficient() { return _random.Range(0.8f, 1.4f); }
    float GenerateOrderSizeCoefficient() { return _random.Range(0.4f, 1.0f); }
    float GenerateOrderSizeCoefficientInEmptySlot() {
        return GetSizeMultiplier() * static_cast<float>(_random.Range(1, 4));
    }
    float GetSizeMultiplier() const;

private:
    IWarehouseParamsCalculator& _warehouse;
    production::ProductionModelsContainer& _productions;
    parameters::GlobalParameters& _parameters;
    engine::Random& _random;
};

}  // namespace game::orders::sets
