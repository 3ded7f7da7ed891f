/*
 * Turns each analytics service on at start-up when the configuration allows it. Every `Start` asks
 * the factory for the configuration, leaves the service untouched when its switch is off, and
 * otherwise makes the service's opening calls. Unresolved Firebase dependencies, a missing
 * Amplitude key and a standard exception thrown while Amplitude starts go to the log instead of
 * the caller.
 */
#include "game/analytics/Initializers.h"

#include <exception>
#include <string>

#include "engine/runtime/Diagnostics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace game::analytics {

namespace {

/// Start-up errors go to the log, which the game keeps switched off; the game plays on without the service.
void LogError(engine::Diagnostics& diagnostics, const std::string& message) {
    if (diagnostics.LogEnabled()) {
        diagnostics.Log(message);
    }
}

}  // namespace

void FirebaseInitializer::Start() {
    if (!_configs.Create().IsEnableFireBase()) {
        return;
    }
    // The callback holds `this`, so the initializer has to live until the answer comes. The answer
    // may also come before `Start` returns, so listeners subscribe to `OnFirebaseInit` first. A
    // disabled service raises nothing at all.
    _sdk.CheckAndFixDependencies([this](sdk::DependencyStatus status) {
        if (status != sdk::DependencyStatus::Available) {
            OnFirebaseInit.Raise(false);
            // The status is logged as its number: `UnavailableOther` appears as 1.
            LogError(_diagnostics,
                     "Could not resolve all Firebase dependencies: " + std::to_string(static_cast<int>(status)));
            return;
        }
        _sdk.GetDefaultApp();
        _sdk.SetLogLevel(sdk::FirebaseLogLevel::Debug);
        _sdk.SetAnalyticsCollectionEnabled(true);
        OnFirebaseInit.Raise(true);
    });
}

void AdjustInitializer::Start() {
    const AnalyticsConfig& config = _configs.Create();
    if (!config.IsEnableAdjust()) {
        return;
    }
    _parent.GetScene().CreateObject("Adjust", &_parent.GetTransform());
    _sdk.Start(*config.GetAdjustConfig());
}

void GameanalyticsInitializer::Start() {
    if (_configs.Create().IsEnableGa()) {
        _sdk.Initialize();
    }
}

void AmplitudeInitializer::Start() {
    const AnalyticsConfig& config = _configs.Create();
    if (!config.IsEnableAmplitude()) {
        return;
    }
    if (config.AmplitudeApiKey().empty()) {
        LogError(_diagnostics, "Amplitude has no api key");
        return;
    }
    try {
        _sdk.SetLogging(false);
        _sdk.SetTrackSessionEvents(true);
        _sdk.Init(config.AmplitudeApiKey());
    } catch (const std::exception& error) {
        LogError(_diagnostics, error.what());
    }
}

void AppsFlyerInitializer::Start() {
    const AnalyticsConfig& config = _configs.Create();
    if (!config.IsEnableAppsFlyer()) {
        return;
    }
    // Initialization comes first, as `StartSdk` takes no key of its own.
    _sdk.InitSdk(config.AppsFlyerDevKey(), "");
    _sdk.StartSdk();
}

}  // namespace game::analytics
