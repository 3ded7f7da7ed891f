#pragma once

#include "engine/container/Container.h"
#include "engine/runtime/Event.h"
#include "game/production/ProcessorView.h"
#include "game/production/ProductionModel.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "game/warehouses/IWarehouseService.h"

namespace game::production {

/// Completes a building's cycle: turns one input into one output and pays for it. Revenue is read when the cycle
/// ends, so an upgrade bought mid-cycle already counts. The prestige wipe ends it for good: the running cycle is
/// stopped without its end, and a building bought again gets a service of its own.
class ProductionService : public engine::Owner, public engine::IDisposable {
public:
    /// The source of the wallet's gains that a cycle pays.
    static constexpr const char* Source = "production";

    ENGINE_INJECT(ProductionService(ProductionModel& productionModel, warehouses::IWarehouseService& warehouseService,
                                    wallet::PlayerResourcesModel& playerResourcesModel,
                                    effects::IVFXService& vfxService, ProcessorView& processorView));

    ProductionModel& Model() const { return *_productionModel; }
    bool IsWiped() const { return _isWipe; }

    /// The building's objects go: a cycle left running would end into whichever service comes next.
    void Dispose() override;

    engine::Event<> OnCompleteCycle;

private:
    void CompleteCycle();
    void Wipe();

    warehouses::IWarehouseService& _warehouseService;
    wallet::PlayerResourcesModel& _playerResourcesModel;
    effects::IVFXService& _vfxService;
    ProcessorView& _processorView;
    ProductionModel* _productionModel;
    bool _isWipe = false;
};

}  // namespace game::production
