#pragma once

#include <memory>
#include <vector>

#include "core/conditions/UnitLogic.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Owner.h"
#include "game/parameters/GlobalParameters.h"
#include "game/production/ProductionModelsContainer.h"

namespace game::orders::availability {

/// True while its production is built (level above 0); re-announced at every save of the production's record.
class LogicAvailableProductionModel : public core::conditions::UnitLogic {
public:
    explicit LogicAvailableProductionModel(production::ProductionModel& model);

    /// Registers with the production's level listener, which reports at once and then at every save.
    void Start();
    void Dispose() override;

private:
    production::ProductionModel& _model;
};

/// Whether orders exist yet: once the tutorial has opened the orders stage and an aged-barrel production stands.
/// The orders button, the manual order bootstrap and the automatic order condition follow it. Every re-check is
/// announced, also when the answer has not changed, so listeners hear the current value again and again.
class OrderAvailableService : public engine::Owner {
public:
    static constexpr const char* WatchedOutput = "resources/barrel_aged";

    ENGINE_INJECT(OrderAvailableService(production::ProductionModelsContainer& modelsContainer,
                                        parameters::GlobalParameters& globalParameters));

    bool IsAvailable() const;

    engine::Event<bool> OnChangeAvailable;

private:
    void Watch(const std::shared_ptr<production::ProductionModel>& model);
    void Evaluate();

    production::ProductionModelsContainer& _modelsContainer;
    std::vector<std::shared_ptr<LogicAvailableProductionModel>> _unitLogics;
    parameters::FtueOrdersStageStarted& _ordersStageStarted;
};

}  // namespace game::orders::availability
