#pragma once

#include <memory>

#include "core/startup/ICreator.h"
#include "engine/container/Inject.h"
#include "game/production/ProductionModelsContainer.h"

namespace game::production {

/// Makes a building's model when its place starts: the cycle processor, the model over the place's warehouse,
/// manager and prestige, with the processor's cycle length taken from the model's speed track, and enters the model
/// in the registry under its key. The registry keeps it too, so it is shared.
class ProductionModelFactory {
public:
    ENGINE_INJECT(ProductionModelFactory(const ProductionConfig& config, core::startup::ICreator& creator,
                                         ProductionModelsContainer& productionModelsContainer))
        : _config(config), _creator(creator), _productionModelsContainer(productionModelsContainer) {}

    std::shared_ptr<ProductionModel> Create();

private:
    const ProductionConfig& _config;
    core::startup::ICreator& _creator;
    ProductionModelsContainer& _productionModelsContainer;
};

}  // namespace game::production
