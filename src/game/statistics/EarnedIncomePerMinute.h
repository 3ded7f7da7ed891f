#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/startup/ICoroutineRunner.h"
#include "core/storage/Data.h"
#include "core/storage/IDataStorageService.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Owner.h"
#include "engine/runtime/Routine.h"
#include "game/analytics/ResourceObservables.h"
#include "game/statistics/IStatisticsValueMeter.h"

namespace game::statistics {

/// The soft coins the productions paid in each of the last minutes of play, oldest first.
class EarnedIncomeData : public core::storage::Data {
public:
    std::vector<double> Minutes;

    void Describe(engine::Fields& f) override { f("Minutes", Minutes); }
};

/// What the productions have lately paid a minute, in soft coins: their payouts summed over each minute of play and
/// averaged over the last ten. A building whose cycles run faster than its goods arrive counts what it is paid, not
/// what it could make. Ten minutes hold many cycles of every building and several truck trips, so that a minute
/// spent waiting for grapes does not decide the figure, and an estate that grew shows its new income within ten
/// minutes of play. The minutes are kept under `Key`, written as each one ends, so that the next launch knows them
/// before anything is earned; the minute under way when the game closes is not kept.
class EarnedIncomePerMinute : public IStatisticsValueMeter, public engine::Owner {
public:
    static constexpr const char* Key = "statistics/earned-income";
    static constexpr double MinuteSeconds = 60;
    static constexpr std::size_t KeptMinutes = 10;

    ENGINE_INJECT(EarnedIncomePerMinute(analytics::IEarnResourceObservable& wallet,
                                        core::storage::IDataStorageService& storage,
                                        core::startup::ICoroutineRunner& runner));

    /// The mean of the kept minutes; 0 while none is kept.
    double Measure() override;
    /// Whether a whole minute of play has been kept: none in a new game or in a save made before the record.
    bool HasMinutes() const { return !_minutes.empty(); }
    /// `income`, but no more than the productions have lately been paid a minute; `income` itself while no minute
    /// is kept.
    double AtMost(double income);

    /// Raised when a minute has ended and been kept.
    engine::Event<> OnMinuteKept;

private:
    engine::Routine CountMinutes();
    void Earn(const analytics::IDataEventCurrency& change);

    core::storage::IDataStorageService& _storage;
    std::vector<double> _minutes;
    double _minute = 0;
};

}  // namespace game::statistics
