#pragma once

#include <memory>
#include <vector>

#include "engine/container/Inject.h"
#include "engine/runtime/Event.h"
#include "game/analytics/AnalyticsConfig.h"
#include "game/analytics/IEventsService.h"
#include "game/analytics/Strategies.h"
#include "game/analytics/sdk/AnalyticsSdk.h"

namespace engine {
class IPreferences;
class IWallClock;
class Diagnostics;
}  // namespace engine

namespace game::analytics {

/// Routes each event to the strategies of the services it is meant for: the caller's flags, narrowed by the
/// configuration's mask for that kind of event and by the services enabled at all. Each kind has its own list of
/// strategies, in a fixed order, and its own strategy objects. A design event with parameters goes with them to the
/// services that take parameters, and as a plain label to the other selected ones. Currency events know no mask of
/// their own. An exception from a strategy ends the dispatch of that event and reaches the caller.
class EventsService : public IEventsService, public IAdsEventService, public engine::Owner {
public:
    ENGINE_INJECT(EventsService(const AnalyticsConfigFactory& configFactory, sdk::IAnalyticsSdks& sdks,
                                engine::IPreferences& preferences, const engine::IWallClock& clock,
                                engine::Diagnostics& diagnostics));
    ~EventsService() override;

    void SpendVirtualCurrency(const DataEventCurrency& dataEventCurrency, EventsServiceType flags) override;
    void EarnVirtualCurrency(const DataEventCurrency& dataEventCurrency, EventsServiceType flags) override;
    void DesignEvent(const DataEventDesign& dataEventDesign, EventsServiceType flags) override;
    void DesignEventWithParams(const DataEventDesignWithParams& dataEventDesignWithParams,
                               EventsServiceType flags) override;
    void AdRevenuePaidEvent(const IDataEventAdImpression& data, EventsServiceType flags) override;

    /// Raised with every design event handed to the service, with or without parameters, before it is routed: for
    /// tools that watch what the game reports.
    engine::Event<const IDataEventDesign&> OnDesignEventReceived;

    /// The strategies of `list` whose declared service is among `flags` and `enabled`, in list order.
    template <class S>
    static std::vector<S*> FilterEventSystems(const std::vector<std::unique_ptr<S>>& list, EventsServiceType flags,
                                              EventsServiceType enabled) {
        const EventsServiceType selected = flags & enabled;
        std::vector<S*> kept;
        for (const std::unique_ptr<S>& strategy : list) {
            if (HasAny(selected, strategy->Service())) {
                kept.push_back(strategy.get());
            }
        }
        return kept;
    }

private:
    /// Tells the label alone to the selected services that did not take the event with its parameters, `handled`.
    void DesignEventResidual(const DataEventDesignWithParams& data, EventsServiceType handled, EventsServiceType mask);

    std::vector<std::unique_ptr<ICurrencyEvent>> _analyticsCurrencies;
    std::vector<std::unique_ptr<IAdImpressionEvent>> _analyticsAdImpression;
    std::vector<std::unique_ptr<IDesignEvent>> _designEvents;
    std::vector<std::unique_ptr<IDesignEventWithParameters>> _designEventsWithParameters;
    const AnalyticsConfig& _config;
};

}  // namespace game::analytics
