/*
 * Turns the processor's announced end into goods and money, in a fixed order: stock, effect,
 * wallet, then its own event. Construction subscribes to the cycle's end and to the wipe; `Wipe`
 * and `Dispose` both undo the first and stop the processor, and `_isWipe` keeps that from
 * happening twice.
 */
#include "game/production/ProductionService.h"

#include "engine/scene/Transform.h"
#include "game/wallet/ResourceIDs.h"

namespace game::production {

ProductionService::ProductionService(ProductionModel& productionModel, warehouses::IWarehouseService& warehouseService,
                                     wallet::PlayerResourcesModel& playerResourcesModel,
                                     effects::IVFXService& vfxService, ProcessorView& processorView)
    : _warehouseService(warehouseService),
      _playerResourcesModel(playerResourcesModel),
      _vfxService(vfxService),
      _processorView(processorView),
      _productionModel(&productionModel) {
    _productionModel->ProcessorEvents().OnExitCycle().Subscribe(*this, &ProductionService::CompleteCycle);
    _productionModel->OnWipeProduction.Subscribe(*this, &ProductionService::Wipe);
}

void ProductionService::CompleteCycle() {
    // A wiped building must neither convert stock nor pay, even if an end still reaches this
    // method.
    if (_isWipe) {
        return;
    }
    ProductionModel& model = *_productionModel;
    _warehouseService.SubstractFromWarehouse(*model.InputResource, 1);
    _warehouseService.AddToWarehouse(*model.OutputResource, 1);
    // A view without a spawn point gives null; the effect is then requested at the world origin.
    engine::Transform* spawn = _processorView.RevenueVfxSpawn();
    _vfxService.SpawnVFX(effects::VFXEventType::RevenueCoint, spawn ? spawn->Position() : glm::vec3(0), spawn);
    const double revenue = model.Upgrades.ProductionAttributes.GetRevenueWithMultiplier();
    _playerResourcesModel.Add(wallet::ResourceIDs::Soft, revenue, Source, model.Name());
    // Raised last, so listeners find the stock moved and the revenue paid.
    OnCompleteCycle.Raise();
}

void ProductionService::Wipe() {
    _isWipe = true;
    _productionModel->OnWipeProduction.Unsubscribe(*this, &ProductionService::Wipe);
    _productionModel->ProcessorEvents().OnExitCycle().Unsubscribe(*this, &ProductionService::CompleteCycle);
    // Stopping also drops a start still waiting in the processor, so no further cycle follows from
    // it.
    _productionModel->Processor().StopProcessing();
}

void ProductionService::Dispose() {
    // After a wipe the cycle is already stopped; stopping again could cut short one started since
    // on the same processor.
    if (!_isWipe) {
        _productionModel->ProcessorEvents().OnExitCycle().Unsubscribe(*this, &ProductionService::CompleteCycle);
        _productionModel->Processor().StopProcessing();
    }
}

}  // namespace game::production
