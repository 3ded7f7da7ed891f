/*
 * Maps the analytics settings to named fields, loads them as an asset and derives the attribution
 * SDK's start configuration from them. Each Describe pairs text keys with members, and nested
 * settings have a Describe of their own. AnalyticsConfigFactory::Create hands out the loaded
 * asset, whose masks then decide through IsEnableAdjust whether GetAdjustConfig yields anything.
 */
#include "game/analytics/AnalyticsConfig.h"

#include <stdexcept>

#include "engine/assets/Assets.h"

namespace game::analytics {

void EventMask::Describe(engine::Fields& f) {
    f("adRevenuePaidEventServices", _adRevenuePaidEventServices);
    f("designEventServices", _designEventServices);
    f("designWithParamsEventServices", _designWithParamsEventServices);
}

void AdjustAppSecret::Describe(engine::Fields& f) {
    f("secretId", _secretId);
    f("info1", _info1);
    f("info2", _info2);
    f("info3", _info3);
    f("info4", _info4);
}

void TokenRecord::Describe(engine::Fields& f) {
    f("eventLabel", EventLabel);
    f("token", Token);
}

sdk::AdjustStartConfig AdjustSettings::Create() const {
    sdk::AdjustStartConfig config;
    config.appToken = _adjustAppToken;
    config.environment = _adjustEnvironment;
    config.sendInBackground = _sendInBackground;
    config.eventBuffering = _eventBuffering;
    config.logLevel = _logLevel;
    config.secretId = _adjustAppSecret.SecretId();
    // The four numbers must keep their order from Info1 to Info4, since the secret receives them
    // by position and not by name.
    config.secret = {_adjustAppSecret.Info1(), _adjustAppSecret.Info2(), _adjustAppSecret.Info3(),
                     _adjustAppSecret.Info4()};
    return config;
}

void AdjustSettings::Describe(engine::Fields& f) {
    f("adjustAppToken", _adjustAppToken);
    f("adjustEnvironment", _adjustEnvironment);
    f("adjustAppSecret", _adjustAppSecret);
    f("eventBuffering", _eventBuffering);
    f("sendInBackground", _sendInBackground);
    f("logLevel", _logLevel);
    f("tokens", _tokens);
}

void FallbackConfig::Entry::Describe(engine::Fields& f) {
    f("name", Name);
    f("value", Value);
}

void FallbackConfig::Describe(engine::Fields& f) { f("values", Values); }

std::optional<sdk::AdjustStartConfig> AnalyticsConfig::GetAdjustConfig() const {
    // One mask is enough: if only the design event mask selects Adjust, the union of the three
    // still contains it and a configuration is built.
    if (!IsEnableAdjust()) {
        return std::nullopt;
    }
    return _adjustSettings.Create();
}

void AnalyticsConfig::Describe(engine::Fields& f) {
    f("eventMask", _eventMask);
    f("adjustSettings", _adjustSettings);
    f("amplitudeApiKey", _amplitudeApiKey);
    f("pelloricUrl", _pelloricUrl);
    f("appsflyerDevKey", _appsflyerDevKey);
    f("remoteConfigCacheExpiration", _remoteConfigCacheExpiration);
    f("fallbackRemoteConfig", _fallbackRemoteConfig);
}

AnalyticsConfig& AnalyticsConfigFactory::Create() const {
    AnalyticsConfig* config = _assets.Load<AnalyticsConfig>(AnalyticsConfigResourcesPath);
    // A null result becomes an exception here, so callers can rely on the reference; they do not
    // own the asset it refers to.
    if (!config) {
        throw std::runtime_error(std::string("no analytics configuration at \"") + AnalyticsConfigResourcesPath + "\"");
    }
    return *config;
}

}  // namespace game::analytics
