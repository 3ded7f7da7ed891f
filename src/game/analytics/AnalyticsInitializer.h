#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "game/analytics/Initializers.h"

namespace game::analytics {

/// Starts every analytics service once, when its object first runs: the app-events service (whose outcome it
/// passes on), the attribution service below its own object, then game analytics, product analytics and the
/// attribution-and-events service. Events reach the services whether or not they have started.
class AnalyticsInitializer : public engine::Component, public IInitializer {
public:
    void Inject(engine::Container& container) override;
    void Construct(AnalyticsConfigFactory& configs, sdk::IAnalyticsSdks& sdks, engine::Diagnostics& diagnostics);
    void Start() override;

    engine::Event<bool> OnFirebaseInit;

private:
    AnalyticsConfigFactory* _configs = nullptr;
    sdk::IAnalyticsSdks* _sdks = nullptr;
    engine::Diagnostics* _diagnostics = nullptr;
    std::vector<std::unique_ptr<IInitializer>> _initializers;
    bool _started = false;
};

}  // namespace game::analytics
