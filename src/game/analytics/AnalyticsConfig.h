#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/container/Inject.h"
#include "game/analytics/EventsServiceType.h"
#include "game/analytics/sdk/AnalyticsSdk.h"

namespace engine {
class Assets;
}

namespace game::analytics {

/// Which services receive each kind of event. Currency events have no mask of their own: every enabled service
/// with a currency strategy receives them.
class EventMask {
public:
    EventsServiceType AdRevenuePaidEventServices() const { return _adRevenuePaidEventServices; }
    EventsServiceType DesignEventServices() const { return _designEventServices; }
    EventsServiceType DesignWithParamsEventServices() const { return _designWithParamsEventServices; }
    /// A service is enabled when any mask selects it.
    EventsServiceType EnabledServices() const {
        return _adRevenuePaidEventServices | _designEventServices | _designWithParamsEventServices;
    }

    void Describe(engine::Fields& f);

private:
    EventsServiceType _adRevenuePaidEventServices = EventsServiceType::Everything;
    EventsServiceType _designEventServices = EventsServiceType::Everything;
    EventsServiceType _designWithParamsEventServices = EventsServiceType::Everything;
};

/// The app secret the attribution service issues: an id and four numbers, passed on unchanged.
class AdjustAppSecret {
public:
    std::int64_t SecretId() const { return _secretId; }
    std::int64_t Info1() const { return _info1; }
    std::int64_t Info2() const { return _info2; }
    std::int64_t Info3() const { return _info3; }
    std::int64_t Info4() const { return _info4; }

    void Describe(engine::Fields& f);

private:
    std::int64_t _secretId = 0;
    std::int64_t _info1 = 0;
    std::int64_t _info2 = 0;
    std::int64_t _info3 = 0;
    std::int64_t _info4 = 0;
};

/// The attribution service's event token for one design event label.
struct TokenRecord {
    std::string EventLabel;
    std::string Token;

    void Describe(engine::Fields& f);
};

/// The attribution service's settings, with the tokens of the design events it tracks.
class AdjustSettings {
public:
    const std::string& AdjustAppToken() const { return _adjustAppToken; }
    sdk::AdjustEnvironment GetAdjustEnvironment() const { return _adjustEnvironment; }
    const AdjustAppSecret& GetAdjustAppSecret() const { return _adjustAppSecret; }
    bool EventBuffering() const { return _eventBuffering; }
    bool SendInBackground() const { return _sendInBackground; }
    sdk::AdjustLogLevel LogLevel() const { return _logLevel; }
    const std::vector<TokenRecord>& Tokens() const { return _tokens; }

    sdk::AdjustStartConfig Create() const;
    void Describe(engine::Fields& f);

private:
    std::string _adjustAppToken;
    sdk::AdjustEnvironment _adjustEnvironment = sdk::AdjustEnvironment::Sandbox;
    AdjustAppSecret _adjustAppSecret;
    bool _eventBuffering = false;
    bool _sendInBackground = false;
    sdk::AdjustLogLevel _logLevel = sdk::AdjustLogLevel::Info;
    std::vector<TokenRecord> _tokens;
};

/// Name and value texts that a remote configuration would fall back to.
struct FallbackConfig {
    struct Entry {
        std::string Name;
        std::string Value;
        void Describe(engine::Fields& f);
    };
    std::vector<Entry> Values;

    void Describe(engine::Fields& f);
};

/// The analytics configuration: which services receive which kinds of event, and each service's keys. A service
/// that no mask selects is neither started nor sent anything.
class AnalyticsConfig : public engine::Asset {
public:
    const EventMask& GetEventMask() const { return _eventMask; }
    const AdjustSettings& GetAdjustSettings() const { return _adjustSettings; }
    const std::string& AmplitudeApiKey() const { return _amplitudeApiKey; }
    const std::string& PelloricUrl() const { return _pelloricUrl; }
    const std::string& AppsFlyerDevKey() const { return _appsflyerDevKey; }
    std::int32_t RemoteConfigCacheExpiration() const { return _remoteConfigCacheExpiration; }
    const FallbackConfig& FallbackRemoteConfig() const { return _fallbackRemoteConfig; }

    EventsServiceType EnabledServices() const { return _eventMask.EnabledServices(); }
    bool IsEnableFireBase() const { return HasAny(EnabledServices(), EventsServiceType::Firebase); }
    bool IsEnableGa() const { return HasAny(EnabledServices(), EventsServiceType::GA); }
    bool IsEnableAdjust() const { return HasAny(EnabledServices(), EventsServiceType::Adjust); }
    bool IsEnableAmplitude() const { return HasAny(EnabledServices(), EventsServiceType::Amplitude); }
    bool IsEnablePelloric() const { return HasAny(EnabledServices(), EventsServiceType::Pelloric); }
    bool IsEnableAppsFlyer() const { return HasAny(EnabledServices(), EventsServiceType::AppsFlyer); }
    bool IsEnableService(EventsServiceType type) const { return analytics::IsEnableService(EnabledServices(), type); }
    /// The attribution service's start configuration; none when it is not enabled.
    std::optional<sdk::AdjustStartConfig> GetAdjustConfig() const;

    void Describe(engine::Fields& f) override;

private:
    EventMask _eventMask;
    AdjustSettings _adjustSettings;
    std::string _amplitudeApiKey;
    std::string _pelloricUrl;
    std::string _appsflyerDevKey;
    std::int32_t _remoteConfigCacheExpiration = 12;
    FallbackConfig _fallbackRemoteConfig;
};

/// Loads the analytics configuration; every user asks anew and receives the one loaded asset.
class AnalyticsConfigFactory {
public:
    static constexpr const char* AnalyticsConfigResourcesPath = "Configs/AnalyticsConfig";

    ENGINE_INJECT(AnalyticsConfigFactory(engine::Assets& assets)) : _assets(assets) {}

    /// Throws when the asset is missing: analytics cannot work without it.
    AnalyticsConfig& Create() const;

private:
    engine::Assets& _assets;
};

}  // namespace game::analytics
