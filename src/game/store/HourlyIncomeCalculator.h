#pragma once

#include "engine/container/Inject.h"
#include "game/statistics/IncomePerMinute.h"
#include "game/statistics/Statistics.h"

namespace game::store {

/// What the estate earns over a number of minutes at its present income: the time machine's grant and the figure
/// its store item shows.
class HourlyIncomeCalculator {
public:
    ENGINE_INJECT(HourlyIncomeCalculator(statistics::Statistics& statistics)) : _statistics(statistics) {}

    /// Soft coins earned in `minutes` minutes (despite the name, the argument is in minutes).
    double CalculateIncomeInHours(float minutes) {
        return _statistics.Of<statistics::IncomePerMinute>().Measure() * minutes;
    }

private:
    statistics::Statistics& _statistics;
};

}  // namespace game::store
