#pragma once

#include "core/clock/ITimeService.h"
#include "core/storage/IDataStorageService.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Event.h"
#include "game/offline/OfflineServiceConfig.h"
#include "game/offline/OfflineTimeLimitService.h"
#include "game/statistics/Statistics.h"
#include "game/wallet/PlayerResourcesModel.h"

namespace game::offline {

/// Income earned while the game was closed. The absence is measured once, when the service is built (the clock
/// has then just opened this launch), and kept for the launch; the revenue is worked out anew at each request, so
/// a limit raised in the store counts at once. The revenue is paid at most once a launch, whatever asks for it.
/// An absence that the window was due for is stored until it is paid: a game closed before (the window up, or an
/// advert playing) offers it again at its next launch, with that launch's own absence added.
class OfflineService {
public:
    static constexpr const char* Source = "offline-service";
    static constexpr const char* SoftResource = "resources/soft";

    ENGINE_INJECT(OfflineService(const OfflineServiceConfig& config, statistics::Statistics& statistics,
                                 core::storage::IDataStorageService& storage, core::clock::ITimeService& clock,
                                 wallet::PlayerResourcesModel& wallet, OfflineTimeLimitService& limit));

    /// Seconds between the last time the clock saved and this launch, plus an absence offered before and not paid;
    /// negative when the clock was set back and nothing was left unpaid.
    double OfflineTimeInSeconds() const { return _offlineTimeInSeconds; }

    /// Asks for the window when the absence exceeds the minimum, else reports it closed.
    void Initialize();
    void CloseOfflineWindow() { OnCloseOfflineWindow.Raise(); }
    /// The least payment plus the counted whole minutes at the set share of the present income per minute, which
    /// is no more than the productions were lately paid a minute.
    double GetOfflineRevenue();
    /// Pays the revenue times `multiplier` in soft coins; false, paying nothing, once it has been paid.
    bool AddRevenue(double multiplier);
    bool Paid() const { return _paid; }

    const core::resources::IResourceConfig* SkipResource() const { return _config.SkipAdsResource(); }
    const core::resources::IResourceConfig* IncreaseResource() const { return _config.IncreaseResource(); }
    double SkipAdsResourceValue() const { return _config.SkipAdsResourceValue(); }
    double IncreaseResourceValue() const { return _config.IncreaseResourceValue(); }
    double MinOfflineDurationSeconds() const { return _config.MinOfflineDurationSeconds(); }

    engine::Event<> OnShowOfflineWindow;
    engine::Event<> OnCloseOfflineWindow;

private:
    const OfflineServiceConfig& _config;
    statistics::Statistics& _statistics;
    core::storage::IDataStorageService& _storage;
    wallet::PlayerResourcesModel& _wallet;
    OfflineTimeLimitService& _limit;
    double _offlineTimeInSeconds = 0;
    bool _paid = false;
};

}  // namespace game::offline
