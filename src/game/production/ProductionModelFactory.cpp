/*
 * Builds one building's production model from the scope's container and registers it. The order is
 * fixed: the model's constructor takes the warehouse, the processor and the manager, so these
 * exist first, and only then can the processor be pointed back at the model's speed track.
 */
#include "game/production/ProductionModelFactory.h"

#include "game/managers/ManagerModel.h"
#include "game/warehouses/WarehouseRegistries.h"

namespace game::production {

std::shared_ptr<ProductionModel> ProductionModelFactory::Create() {
    engine::Container& container = _creator.GetContainer();
    // The scope's warehouse is built first, and registered under the scope's configuration; the model shares it.
    container.Resolve<warehouses::Warehouse>();
    std::shared_ptr<warehouses::Warehouse> warehouse = container.Resolve<warehouses::ContainerWarehouses>().TryGetItem(
        &container.Resolve<const warehouses::WarehouseConfig>());
    std::shared_ptr<ProductionProcessor> processor = _creator.Instantiate<ProductionProcessor>(_config);
    // Null when the scope has no manager or one of another type; the revenue figures then count
    // the manager as 1.
    const IIncomeManager* manager =
        dynamic_cast<const managers::ProductionManagerModel*>(container.TryResolve<managers::IManagerModel>());
    std::shared_ptr<ProductionModel> model =
        _creator.Instantiate<ProductionModel>(warehouse, processor, _config, manager);
    // The capture is a plain reference into the model and does not keep it alive, so a cycle may
    // start only while the model exists.
    processor->SetSpeedFunction([&speed = model->Upgrades.SpeedAttributes] { return speed.GetProductionTime(); });
    _productionModelsContainer.AddItem(_config.Key(), model);
    return model;
}

}  // namespace game::production
