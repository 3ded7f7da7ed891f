#include "game/offline/OfflineService.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "game/offline/OfflineData.h"
#include "game/statistics/EarnedIncomePerMinute.h"
#include "game/statistics/IncomePerMinute.h"

namespace game::offline {

namespace {

/// Seconds as whole seconds, dropping the fraction; a value past what a whole number holds keeps to its edge.
std::int64_t WholeSeconds(double seconds) {
    constexpr double edge = 9.0e15;
    if (std::isnan(seconds)) {
        return 0;
    }
    return static_cast<std::int64_t>(std::clamp(seconds, -edge, edge));
}

}  // namespace

OfflineService::OfflineService(const OfflineServiceConfig& config, statistics::Statistics& statistics,
                               core::storage::IDataStorageService& storage, core::clock::ITimeService& clock,
                               wallet::PlayerResourcesModel& wallet, OfflineTimeLimitService& limit)
    : _config(config), _statistics(statistics), _storage(storage), _wallet(wallet), _limit(limit) {
    const core::clock::TimeData& record = clock.TimeStorageData();
    _offlineTimeInSeconds = static_cast<double>(record.CurrentTimeInSeconds() - record.LastCloseTimeInSeconds());

    // The clock moves its last close time on as this launch plays, so an absence left unpaid lives on only here.
    const std::shared_ptr<OfflineData> unpaid = _storage.GetData<OfflineData>(OfflineData::Key);
    const double kept = unpaid ? unpaid->OfflineTimeInSeconds : 0;
    if (std::isfinite(kept) && kept > 0) {
        // A clock set back takes nothing from what was offered.
        _offlineTimeInSeconds = kept + std::max(_offlineTimeInSeconds, 0.0);
    }
    if (_offlineTimeInSeconds > _config.MinOfflineDurationSeconds()) {
        auto due = std::make_shared<OfflineData>();
        due->OfflineTimeInSeconds = _offlineTimeInSeconds;
        _storage.SetData<OfflineData>(OfflineData::Key, due, core::storage::SaveMode::Save);
    }
}

void OfflineService::Initialize() {
    if (_offlineTimeInSeconds > _config.MinOfflineDurationSeconds()) {
        OnShowOfflineWindow.Raise();
    } else {
        OnCloseOfflineWindow.Raise();
    }
}

double OfflineService::GetOfflineRevenue() {
    const std::int64_t away = WholeSeconds(_offlineTimeInSeconds);
    const std::int64_t limit = WholeSeconds(_limit.GetOfflineTimeLimitSeconds());
    // A clock set back counts no minutes, and never fewer than none.
    const std::int64_t minutes = std::max<std::int64_t>(std::min(away, limit), 0) / 60;
    // What the estate makes a minute at its levels, but no more than its productions were lately paid a minute:
    // buildings that run faster than their goods come would otherwise count cycles they never make.
    const double incomePerMinute = _statistics.Of<statistics::EarnedIncomePerMinute>().AtMost(
        _statistics.Of<statistics::IncomePerMinute>().Measure());
    return _config.MinRevenue() + incomePerMinute * (_config.RevenueRatio() * static_cast<double>(minutes));
}

bool OfflineService::AddRevenue(double multiplier) {
    if (_paid) {
        return false;
    }
    _paid = true;
    _wallet.Add(SoftResource, GetOfflineRevenue() * multiplier, Source, "soft-revenue");
    _storage.SetData<OfflineData>(OfflineData::Key, nullptr, core::storage::SaveMode::Save);
    return true;
}

}  // namespace game::offline
