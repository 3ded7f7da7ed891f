#pragma once

#include <memory>

#include "core/input/IRaycastService.h"
#include "core/input/IRaycastable.h"
#include "core/storage/IDataStorageService.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/conditions/UnitLogicFactory.h"
#include "game/production/ProductionModel.h"
#include "game/production/buildings/UpgradeProductionModelService.h"

namespace game::production::buildings {

/// The sign over a building place that can be bought: shown while the building is unlocked, not yet built and
/// affordable; a tap on it buys the building. Its look is the object `_view`; the tappable collider sits on the
/// button's own object and is on only while the sign shows.
class BuildButton : public engine::Component, public core::input::IRaycastable {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override { container.Call(*this, &BuildButton::Construct); }
    void Construct(ProductionModel& productionModel, UpgradeProductionModelService& productionModelService,
                   core::input::IRaycastService& raycastService, core::storage::IDataStorageService& dataStorageService,
                   conditions::UnitLogicFactory& unitLogicFactory);
    void OnDestroy() override;

    bool Shown() const { return _shown; }

private:
    void Refresh();
    void OnRaycastHit(engine::SceneObject& hit);
    void OnUpdateData(const std::shared_ptr<ProductionData>&) { Refresh(); }

    engine::Ref<engine::SceneObject> _view;
    ProductionModel* _productionModel = nullptr;
    UpgradeProductionModelService* _productionModelService = nullptr;
    std::shared_ptr<conditions::CheckingForResource> _affordable;
    bool _shown = false;
};

}  // namespace game::production::buildings
