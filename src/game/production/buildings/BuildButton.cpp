/*
 * Decides when a building can be bought by tapping and passes the purchase on. Construct wires up
 * three sources: changes in affordability and in the production's record both lead to Refresh,
 * which recomputes `_shown`, and raycast hits lead to OnRaycastHit, which relies on that flag
 * before it buys.
 */
#include "game/production/buildings/BuildButton.h"

#include "engine/physics/Collider.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"

namespace game::production::buildings {

void BuildButton::Describe(engine::Fields& f) { f("view", _view); }

void BuildButton::Construct(ProductionModel& productionModel, UpgradeProductionModelService& productionModelService,
                            core::input::IRaycastService& raycastService,
                            core::storage::IDataStorageService& dataStorageService,
                            conditions::UnitLogicFactory& unitLogicFactory) {
    _productionModel = &productionModel;
    _productionModelService = &productionModelService;
    // The buy cost is asked for once, here, when the checker is created.
    _affordable = unitLogicFactory.CreateCheckerResource(UpgradeProductionModelService::SoftId,
                                                         productionModel.Upgrades.GetBuyCost());
    _affordable->OnChangeAvailable.Subscribe(*this, [this](bool) { Refresh(); });
    raycastService.AddOnRaycastHitListener(*this, &BuildButton::OnRaycastHit);
    dataStorageService.AddUpdateDataListenerWithUpdateData<ProductionData>(*this, productionModel.GetKey(),
                                                                           &BuildButton::OnUpdateData);
}

void BuildButton::OnDestroy() {
    if (_affordable) {
        _affordable->Dispose();
        _affordable.reset();
    }
}

void BuildButton::Refresh() {
    // OnDestroy resets the checker, so a callback that comes after it ends here.
    if (!_productionModel || !_affordable) {
        return;
    }
    const std::shared_ptr<ProductionData> data = _productionModel->GetData();
    // An unlocked, affordable place at level 0 shows the sign; reaching level 1 hides it, whatever
    // the balance.
    _shown = data->IsUnlocked && data->CurrentLevel == 0 && _affordable->IsAvailable();
    if (_view) {
        _view->SetActive(_shown);
    }
    if (auto* collider = Object().GetComponent<engine::Collider>()) {
        collider->SetEnabled(_shown);
    }
}

void BuildButton::OnRaycastHit(engine::SceneObject& hit) {
    // Hits on other objects can arrive too, so the address is compared with the button's own
    // object.
    if (&hit != &Object() || !_shown) {
        return;
    }
    _productionModelService->BuyProduction(*_productionModel);
}

}  // namespace game::production::buildings
