#pragma once

#include <memory>

#include "core/input/IRaycastable.h"
#include "core/storage/IDataStorageService.h"
#include "core/windows/ShopTrigger.h"
#include "engine/container/Container.h"
#include "game/production/ProductionModel.h"

namespace game::production::buildings {

/// The tap target of a building place in the world: the window service opens the building's panel for it. Its
/// collider is on only while the building is unlocked, so a locked place cannot be tapped.
class BuildingTrigger : public core::windows::ShopTrigger, public core::input::IRaycastable {
public:
    void Inject(engine::Container& container) override { container.Call(*this, &BuildingTrigger::Construct); }
    void Construct(ProductionModel& productionModel, core::storage::IDataStorageService& dataStorageService);

    ProductionModel* GetProductionModel() const { return _productionModel; }

private:
    void OnUpdateData(const std::shared_ptr<ProductionData>& data);

    ProductionModel* _productionModel = nullptr;
    core::storage::IDataStorageService* _dataStorageService = nullptr;
};

/// Marks the fields' entry point in the world: tapping it opens the fields window.
class FieldsUITrigger : public core::windows::ShopTrigger, public core::input::IRaycastable {};

}  // namespace game::production::buildings
