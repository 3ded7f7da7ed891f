#pragma once

#include <cstdint>

#include "game/analytics/Strategies.h"
#include "game/analytics/sdk/AnalyticsSdk.h"

namespace engine {
class IPreferences;
class IWallClock;
class Diagnostics;
}  // namespace engine

namespace game::analytics {

/// Reports to the product-analytics service: design events with their parameters, each value of its own kind, after
/// setting the "playing_days" user property; advert revenue as an "ads" revenue unless it is negative.
///
/// "playing_days" counts whole days since this device first asked for it, from a preference written once. Each
/// object works the count out on first use and keeps it, so it does not advance while the game runs; a negative
/// count (the clock was set back) is not kept and is worked out again next time.
class AmplitudeEvent : public IAdImpressionEvent, public IDesignEvent, public IDesignEventWithParameters {
public:
    static constexpr const char* AmFirstOpenPrefs = "f34f43gh565hg2g234g43h_open_sent";
    static constexpr const char* PlayingDaysProperty = "playing_days";
    /// 2010-01-01 00:00:00 UTC, in seconds since 1970.
    static constexpr std::int64_t EpochUnixSeconds = 1262304000;

    AmplitudeEvent(sdk::IAmplitudeSdk& sdk, engine::IPreferences& preferences, const engine::IWallClock& clock,
                   engine::Diagnostics& diagnostics)
        : _sdk(sdk), _preferences(preferences), _clock(clock), _diagnostics(diagnostics) {}

    EventsServiceType Service() const final { return EventsServiceType::Amplitude; }
    void AdRevenuePaidEvent(const IDataEventAdImpression& data) override;
    void DesignEvent(const IDataEventDesign& data) override;
    void DesignEventWithParameters(const DataEventDesignWithParams& data) override;

    std::int32_t DaysOfPlayingInt();

private:
    sdk::IAmplitudeSdk& _sdk;
    engine::IPreferences& _preferences;
    const engine::IWallClock& _clock;
    engine::Diagnostics& _diagnostics;
    std::int32_t _daysOfPlayingInt = -1;
};

}  // namespace game::analytics
