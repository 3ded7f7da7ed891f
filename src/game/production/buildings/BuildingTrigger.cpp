/*
 * Links a building's tap target with its production model and record. Construct stores a reference
 * to itself in the model, then listens under the model's key, and each update sets the collider.
 */
#include "game/production/buildings/BuildingTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace game::production::buildings {

void BuildingTrigger::Construct(ProductionModel& productionModel,
                                core::storage::IDataStorageService& dataStorageService) {
    _productionModel = &productionModel;
    _dataStorageService = &dataStorageService;
    productionModel.BuildingTrigger = engine::Ref<BuildingTrigger>(this);
    dataStorageService.AddUpdateDataListenerWithUpdateData<ProductionData>(*this, productionModel.GetKey(),
                                                                           &BuildingTrigger::OnUpdateData);
}

void BuildingTrigger::OnUpdateData(const std::shared_ptr<ProductionData>& data) {
    if (auto* collider = Object().GetComponent<engine::Collider>()) {
        // A missing record counts as locked, so null data turns the collider off.
        collider->SetEnabled(data && data->IsUnlocked);
    }
}

}  // namespace game::production::buildings
