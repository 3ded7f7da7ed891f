#pragma once

#include "engine/container/Inject.h"
#include "game/statistics/EarnedIncomePerMinute.h"
#include "game/statistics/IncomePerMinute.h"
#include "game/statistics/Statistics.h"

namespace game::store {

/// What the estate earns over a number of minutes at its present income, counted no higher than its productions were
/// lately paid a minute: the time machine's grant and the figure its store item shows.
class HourlyIncomeCalculator {
public:
    ENGINE_INJECT(HourlyIncomeCalculator(statistics::Statistics& statistics)) : _statistics(statistics) {}

    /// Soft coins earned in `minutes` minutes (despite the name, the argument is in minutes).
    double CalculateIncomeInHours(float minutes) {
        const double perMinute = _statistics.Of<statistics::EarnedIncomePerMinute>().AtMost(
            _statistics.Of<statistics::IncomePerMinute>().Measure());
        return perMinute * minutes;
    }

    /// Raised when the income counted may have changed with no upgrade bought: a minute of payouts ended.
    engine::Event<>& OnRecounted() { return _statistics.Of<statistics::EarnedIncomePerMinute>().OnMinuteKept; }

private:
    statistics::Statistics& _statistics;
};

}  // namespace game::store
