/*
 * Works out whether orders are available from the orders-stage parameter and the levels of the
 * watched productions. Each watched production gets a logic object that follows its level, and a
 * change in any of them, or in the parameter, leads to Evaluate, which raises the current answer.
 */
#include "game/orders/availability/OrderAvailableService.h"

#include "game/parameters/Parameters.h"

namespace game::orders::availability {

LogicAvailableProductionModel::LogicAvailableProductionModel(production::ProductionModel& model) : _model(model) {}

void LogicAvailableProductionModel::Start() {
    _model.AddOnLevelChangeListener(*this, [this](const std::shared_ptr<production::ProductionData>& data) {
        // A missing record counts as not built, the same as level 0.
        SetIsAvailable(data != nullptr && data->CurrentLevel > 0);
    });
}

void LogicAvailableProductionModel::Dispose() {
    // The listener captures this object, so it is taken off the model before the base class is
    // disposed.
    _model.RemoveOnLevelChangeListener(*this);
    UnitLogic::Dispose();
}

OrderAvailableService::OrderAvailableService(production::ProductionModelsContainer& modelsContainer,
                                             parameters::GlobalParameters& globalParameters)
    : _modelsContainer(modelsContainer),
      _ordersStageStarted(globalParameters.GetParameter<parameters::FtueOrdersStageStarted>()) {
    _ordersStageStarted.Updated().Subscribe(*this, [this] { Evaluate(); });
    // Models already in the container are watched here; the subscription below covers those added
    // later.
    for (const auto& [key, model] : _modelsContainer.Items()) {
        Watch(model);
    }
    _modelsContainer.OnValueAdd().Subscribe(
        *this, [this](const std::shared_ptr<production::ProductionModel>& model) { Watch(model); });
}

bool OrderAvailableService::IsAvailable() const {
    // The stage gates everything: before it starts, even a built production gives false. After it,
    // one available production is enough.
    if (!_ordersStageStarted.GetValue()) {
        return false;
    }
    for (const auto& logic : _unitLogics) {
        if (logic->IsAvailable()) {
            return true;
        }
    }
    return false;
}

void OrderAvailableService::Watch(const std::shared_ptr<production::ProductionModel>& model) {
    // Models without an output, or with another output, get no logic and so never affect the
    // answer.
    if (!model || model->OutputResource == nullptr || model->OutputResource->GetKey() != WatchedOutput) {
        return;
    }
    // The logic goes into the list before it reports: its first report comes at once, and a re-check made then
    // must already count it.
    auto logic = std::make_shared<LogicAvailableProductionModel>(*model);
    _unitLogics.push_back(logic);
    logic->OnChangeAvailable.Subscribe(*this, [this](bool) { Evaluate(); });
    logic->Start();
    Evaluate();
}

void OrderAvailableService::Evaluate() { OnChangeAvailable.Raise(IsAvailable()); }

}  // namespace game::orders::availability
