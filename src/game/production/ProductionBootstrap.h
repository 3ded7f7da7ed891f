#pragma once

#include <memory>

#include "core/conditions/SequenceLogic.h"
#include "game/production/ProductionService.h"
#include "game/production/WarehouseSlotConditions.h"

namespace game::production {

/// Waits until a building has one unit of input and room for one unit of output, then starts a cycle; and again
/// after every completed cycle. With both already there, the cycle starts at once, without waiting. The prestige
/// wipe ends the wait for good, so that stock arriving later starts nothing.
class ProductionBootstrap : public engine::Owner, public engine::IDisposable {
public:
    ENGINE_INJECT(ProductionBootstrap(ProductionService& productionService));

    /// Whether it is watching the warehouse for a chance to start.
    bool IsWaiting() const { return _logic != nullptr; }

    void Dispose() override { StopWaiting(); }

private:
    void SetUp();
    void OnChangeAvailable(bool available);
    void StopWaiting();
    void Wipe();

    ProductionService& _productionService;
    ProductionModel& _productionModel;
    std::shared_ptr<core::conditions::SequenceLogic> _logic;
    std::shared_ptr<ExistInputResourceObservable> _inputObservable;
    std::shared_ptr<ExistEmptySpaceWarehouseObservable> _outputObservable;
    /// The sequence that has just been let go, kept until its own announcement is over.
    std::shared_ptr<core::conditions::SequenceLogic> _retired;
    bool _isWipe = false;
};

}  // namespace game::production
