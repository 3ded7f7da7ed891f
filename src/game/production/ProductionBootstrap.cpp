/*
 * Keeps a production running by re-arming itself on every completed cycle. SetUp either starts the
 * cycle on the spot or leaves a sequence of two stock conditions subscribed, and OnChangeAvailable
 * starts it once that sequence turns available. StopWaiting is the shared teardown that comes
 * before a new wait, a delayed start and the end of the object.
 */
#include "game/production/ProductionBootstrap.h"

namespace game::production {

ProductionBootstrap::ProductionBootstrap(ProductionService& productionService)
    : _productionService(productionService), _productionModel(productionService.Model()) {
    _productionService.OnCompleteCycle.Subscribe(*this, &ProductionBootstrap::SetUp);
    _productionModel.OnWipeProduction.Subscribe(*this, &ProductionBootstrap::Wipe);
    // Runs after both subscriptions, since it may start a cycle at once and the completion must
    // find its listener.
    SetUp();
}

void ProductionBootstrap::SetUp() {
    if (_isWipe) {
        return;
    }
    StopWaiting();
    warehouses::Warehouse& warehouse = *_productionModel.WarehouseModel();
    auto logic = std::make_shared<core::conditions::SequenceLogic>();
    auto input = std::make_shared<ExistInputResourceObservable>(warehouse, *_productionModel.InputResource, 1);
    auto output = std::make_shared<ExistEmptySpaceWarehouseObservable>(warehouse, *_productionModel.OutputResource, 1);
    if (input->IsAvailable() && output->IsAvailable()) {
        // These two were not handed to the sequence, which would otherwise dispose them, so they
        // are disposed by hand.
        input->Dispose();
        output->Dispose();
        _productionModel.StartProcessing();
        return;
    }
    _logic = logic;
    _inputObservable = input;
    _outputObservable = output;
    _logic->Add(input);
    _logic->Add(output);
    _logic->OnChangeAvailable.Subscribe(*this, &ProductionBootstrap::OnChangeAvailable);
}

void ProductionBootstrap::OnChangeAvailable(bool available) {
    if (!available) {
        return;
    }
    // The wait is cleared before the start; the other way round, a wait set up during
    // StartProcessing would be torn down here.
    StopWaiting();
    _productionModel.StartProcessing();
}

void ProductionBootstrap::StopWaiting() {
    if (!_logic) {
        return;
    }
    // The move empties _logic, so IsWaiting turns false at once and a second call returns early,
    // while the sequence stays alive if this runs inside its own event.
    _retired = std::move(_logic);
    _retired->OnChangeAvailable.Unsubscribe(*this, &ProductionBootstrap::OnChangeAvailable);
    _retired->Dispose();  // disposes both conditions with it
    _inputObservable.reset();
    _outputObservable.reset();
}

void ProductionBootstrap::Wipe() {
    _isWipe = true;
    _productionModel.OnWipeProduction.Unsubscribe(*this, &ProductionBootstrap::Wipe);
    _productionService.OnCompleteCycle.Unsubscribe(*this, &ProductionBootstrap::SetUp);
    StopWaiting();
}

}  // namespace game::production
