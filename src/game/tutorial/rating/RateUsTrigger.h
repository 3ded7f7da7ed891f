#pragma once

#include <memory>

#include "core/conditions/SequenceLogic.h"
#include "engine/container/Inject.h"
#include "game/conditions/UnitLogicFactory.h"
#include "game/production/ProductionConfig.h"

namespace game::tutorial {
class FTUEContainer;
}

namespace game::tutorial::rating {

/// Opens the rating popup; the interface supplies it to the tutorial's scope.
class IRateUsWindow {
public:
    virtual ~IRateUsWindow() = default;
    virtual void OpenRateUs() = 0;
};

/// Asks for a store rating once a production has reached a revenue level. The ask is a lesson put at the head of
/// the tutorial's queue, so it waits for the lesson that runs and for any lesson parked: it closes the windows, opens
/// the popup, reports "ftue_rate", marks itself done (under "ftue_rate") and ends at the next window close. It is
/// built at most once a launch, and the done mark keeps it from ever running twice.
class RateUsTrigger : public engine::Owner {
public:
    static constexpr int RevenueLevel = 25;
    static constexpr const char* ScenarioKey = "ftue_rate";

    ENGINE_INJECT(RateUsTrigger(conditions::UnitLogicFactory& unitLogicFactory, FTUEContainer& ftueContainer,
                                const production::ProductionConfig& productionConfig))
        : _unitLogicFactory(unitLogicFactory), _ftueContainer(ftueContainer), _productionConfig(productionConfig) {}

    void Initialize();
    void ShowRateUs();

private:
    conditions::UnitLogicFactory& _unitLogicFactory;
    FTUEContainer& _ftueContainer;
    const production::ProductionConfig& _productionConfig;
    std::shared_ptr<core::conditions::SequenceLogic> _sequenceLogic;
    std::shared_ptr<core::conditions::UnitLogic> _unitLogic;
};

}  // namespace game::tutorial::rating
