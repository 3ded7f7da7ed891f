/*
 * Sums the soft coins paid by productions into a running minute, which a coroutine closes every 60
 * seconds and moves to a sliding list that Measure averages. The constructor restores the list
 * from storage before it starts the coroutine, so new minutes follow the restored ones.
 */
#include "game/statistics/EarnedIncomePerMinute.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "game/production/ProductionService.h"
#include "game/wallet/ResourceIDs.h"

namespace game::statistics {

EarnedIncomePerMinute::EarnedIncomePerMinute(analytics::IEarnResourceObservable& wallet,
                                             core::storage::IDataStorageService& storage,
                                             core::startup::ICoroutineRunner& runner)
    : _storage(storage) {
    // A minute that no payout can give (a damaged record) is not counted; of a longer list the latest count.
    if (const std::shared_ptr<EarnedIncomeData> record = _storage.GetData<EarnedIncomeData>(Key)) {
        for (const double minute : record->Minutes) {
            if (std::isfinite(minute) && minute >= 0) {
                _minutes.push_back(minute);
            }
        }
        if (_minutes.size() > KeptMinutes) {
            // The oldest minutes are at the front: of 12 restored, the first 2 go and the latest
            // 10 stay.
            _minutes.erase(_minutes.begin(), _minutes.end() - static_cast<std::ptrdiff_t>(KeptMinutes));
        }
    }
    wallet.ResourceReceived().Subscribe(*this, &EarnedIncomePerMinute::Earn);
    runner.StartCoroutine(*this, CountMinutes());
}

double EarnedIncomePerMinute::Measure() {
    if (_minutes.empty()) {
        return 0;
    }
    // Divides by the minutes kept so far, not by ten: 30 and 60 give 45.
    return std::accumulate(_minutes.begin(), _minutes.end(), 0.0) / static_cast<double>(_minutes.size());
}

// With a mean of 45, an income of 100 becomes 45 and one of 20 stays 20. Without the HasMinutes
// check, the 0 from Measure would cap a new game's income at 0.
double EarnedIncomePerMinute::AtMost(double income) { return HasMinutes() ? std::min(income, Measure()) : income; }

void EarnedIncomePerMinute::Earn(const analytics::IDataEventCurrency& change) {
    if (change.Type() == production::ProductionService::Source && change.ResourceId() == wallet::ResourceIDs::Soft) {
        _minute += change.CountResources();
    }
}

engine::Routine EarnedIncomePerMinute::CountMinutes() {
    while (true) {
        co_await engine::Seconds(MinuteSeconds);
        // A minute without payouts is kept as 0 and lowers the mean.
        _minutes.push_back(_minute);
        _minute = 0;
        if (_minutes.size() > KeptMinutes) {
            // One removal is enough, since each pass adds one minute and the constructor leaves at
            // most ten.
            _minutes.erase(_minutes.begin());
        }
        auto record = std::make_shared<EarnedIncomeData>();
        record->Minutes = _minutes;
        _storage.SetData<EarnedIncomeData>(Key, record, core::storage::SaveMode::Save);
        // Raised last, so a handler that calls Measure already gets the new minute.
        OnMinuteKept.Raise();
    }
}

}  // namespace game::statistics
