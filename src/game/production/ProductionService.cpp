#include "game/production/ProductionService.h"

#include "game/wallet/ResourceIDs.h"

namespace game::production {

ProductionService::ProductionService(ProductionModel& productionModel,
                                     warehouses::IWarehouseService& warehouseService,
                                     wallet::PlayerResourcesModel& playerResourcesModel, ProcessorView& processorView)
    : _warehouseService(warehouseService),
      _playerResourcesModel(playerResourcesModel),
      _processorView(processorView),
      _productionModel(&productionModel) {
    _productionModel->ProcessorEvents().OnExitCycle().Subscribe(*this, &ProductionService::CompleteCycle);
    _productionModel->OnWipeProduction.Subscribe(*this, &ProductionService::Wipe);
}

void ProductionService::CompleteCycle() {
    if (_isWipe) {
        return;
    }
    ProductionModel& model = *_productionModel;
    _warehouseService.SubstractFromWarehouse(*model.InputResource, 1);
    _warehouseService.AddToWarehouse(*model.OutputResource, 1);
    const double revenue = model.Upgrades.ProductionAttributes.GetRevenueWithMultiplier();
    _playerResourcesModel.Add(wallet::ResourceIDs::Soft, revenue, "production", model.Name());
    OnCompleteCycle.Raise();
}

void ProductionService::Wipe() {
    _isWipe = true;
    _productionModel->OnWipeProduction.Unsubscribe(*this, &ProductionService::Wipe);
    _productionModel->ProcessorEvents().OnExitCycle().Unsubscribe(*this, &ProductionService::CompleteCycle);
    _productionModel->Processor().StopProcessing();
}

void ProductionService::Dispose() {
    if (!_isWipe) {
        _productionModel->ProcessorEvents().OnExitCycle().Unsubscribe(*this, &ProductionService::CompleteCycle);
        _productionModel->Processor().StopProcessing();
    }
}

}  // namespace game::production
