#pragma once

#include "engine/runtime/Event.h"
#include "game/analytics/AnalyticsConfig.h"
#include "game/analytics/sdk/AnalyticsSdk.h"

namespace engine {
class Diagnostics;
class SceneObject;
}  // namespace engine

namespace game::analytics {

/// Starts one analytics service, when the configuration enables it.
class IInitializer {
public:
    virtual ~IInitializer() = default;
    virtual void Start() = 0;
};

/// Checks the app-events service's dependencies; once they are resolved, turns its collection on. Reports the
/// outcome either way.
class FirebaseInitializer : public IInitializer, public engine::Owner {
public:
    FirebaseInitializer(const AnalyticsConfigFactory& configs, sdk::IFirebaseSdk& sdk, engine::Diagnostics& diagnostics)
        : _configs(configs), _sdk(sdk), _diagnostics(diagnostics) {}
    void Start() override;

    engine::Event<bool> OnFirebaseInit;

private:
    const AnalyticsConfigFactory& _configs;
    sdk::IFirebaseSdk& _sdk;
    engine::Diagnostics& _diagnostics;
};

/// Starts the attribution service under its own object, placed below the start-up component's.
class AdjustInitializer : public IInitializer {
public:
    AdjustInitializer(const AnalyticsConfigFactory& configs, sdk::IAdjustSdk& sdk, engine::SceneObject& parent)
        : _configs(configs), _sdk(sdk), _parent(parent) {}
    void Start() override;

private:
    const AnalyticsConfigFactory& _configs;
    sdk::IAdjustSdk& _sdk;
    engine::SceneObject& _parent;
};

class GameanalyticsInitializer : public IInitializer {
public:
    GameanalyticsInitializer(const AnalyticsConfigFactory& configs, sdk::IGameAnalyticsSdk& sdk)
        : _configs(configs), _sdk(sdk) {}
    void Start() override;

private:
    const AnalyticsConfigFactory& _configs;
    sdk::IGameAnalyticsSdk& _sdk;
};

/// Starts the product-analytics service with its key; without a key it says so and leaves the service unstarted.
class AmplitudeInitializer : public IInitializer {
public:
    AmplitudeInitializer(const AnalyticsConfigFactory& configs, sdk::IAmplitudeSdk& sdk,
                         engine::Diagnostics& diagnostics)
        : _configs(configs), _sdk(sdk), _diagnostics(diagnostics) {}
    void Start() override;

private:
    const AnalyticsConfigFactory& _configs;
    sdk::IAmplitudeSdk& _sdk;
    engine::Diagnostics& _diagnostics;
};

class AppsFlyerInitializer : public IInitializer {
public:
    AppsFlyerInitializer(const AnalyticsConfigFactory& configs, sdk::IAppsFlyerSdk& sdk)
        : _configs(configs), _sdk(sdk) {}
    void Start() override;

private:
    const AnalyticsConfigFactory& _configs;
    sdk::IAppsFlyerSdk& _sdk;
};

}  // namespace game::analytics
