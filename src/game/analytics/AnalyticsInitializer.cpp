/*
 * Creates the service initializers and starts them in a fixed order. Inject has the container call
 * Construct, which stores the dependencies that Start needs.
 */
#include "game/analytics/AnalyticsInitializer.h"

#include "engine/container/Container.h"

namespace game::analytics {

void AnalyticsInitializer::Inject(engine::Container& container) {
    container.Call(*this, &AnalyticsInitializer::Construct);
}

void AnalyticsInitializer::Construct(AnalyticsConfigFactory& configs, sdk::IAnalyticsSdks& sdks,
                                     engine::Diagnostics& diagnostics) {
    _configs = &configs;
    _sdks = &sdks;
    _diagnostics = &diagnostics;
}

void AnalyticsInitializer::Start() {
    // Without Construct this returns before _started is set, so a later call can still do the
    // work.
    if (_started || !_configs) {
        return;
    }
    _started = true;
    auto firebase = std::make_unique<FirebaseInitializer>(*_configs, _sdks->Firebase(), *_diagnostics);
    // Subscribed before first.Start() so that an outcome raised during that call is passed on too.
    firebase->OnFirebaseInit.Subscribe(*this, [this](bool ready) { OnFirebaseInit.Raise(ready); });
    FirebaseInitializer& first = *firebase;
    _initializers.push_back(std::move(firebase));
    first.Start();

    _initializers.push_back(std::make_unique<AdjustInitializer>(*_configs, _sdks->Adjust(), Object()));
    _initializers.push_back(std::make_unique<GameanalyticsInitializer>(*_configs, _sdks->GameAnalytics()));
    _initializers.push_back(std::make_unique<AmplitudeInitializer>(*_configs, _sdks->Amplitude(), *_diagnostics));
    _initializers.push_back(std::make_unique<AppsFlyerInitializer>(*_configs, _sdks->AppsFlyer()));
    // Index 0 was already started above, so the loop begins at 1.
    for (std::size_t i = 1; i < _initializers.size(); ++i) {
        _initializers[i]->Start();
    }
}

}  // namespace game::analytics
