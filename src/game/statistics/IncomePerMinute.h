#pragma once

#include "engine/container/Inject.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/statistics/IStatisticsValueMeter.h"

namespace game::statistics {

/// What every built production earns in a minute at its present revenue and speed, in soft coins. Rewards worth a
/// number of minutes of production (offline income, the investor, the time machine) are priced from it.
class IncomePerMinute : public IStatisticsValueMeter {
public:
    ENGINE_INJECT(IncomePerMinute(production::ProductionModelsContainer& productions)) : _productions(productions) {}

    /// Buildings not built yet earn nothing; with none built the income is 0.
    double Measure() override;

private:
    production::ProductionModelsContainer& _productions;
};

}  // namespace game::statistics
