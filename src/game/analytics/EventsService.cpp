/*
 * Builds a list of strategies for each kind of event and dispatches events through them. The event
 * methods compute a set of service bits, filter the list of their kind with it and call what is
 * left in list order. A design event with parameters takes two passes: the first notes which
 * services took it whole, and the second gives the label to the rest. Masks and enabled services
 * are read from the configuration at each event.
 */
#include "game/analytics/EventsService.h"

#include "game/analytics/AdjustSystemEvent.h"
#include "game/analytics/AmplitudeEvent.h"
#include "game/analytics/AppsFlyerEvent.h"
#include "game/analytics/FireBaseEvent.h"
#include "game/analytics/GameEvent.h"

namespace game::analytics {

namespace {

// An initializer list cannot give up move-only pointers, so the fold pushes them one by one,
// converting each to a pointer to `S`. The list follows the argument order, although the order in
// which the arguments themselves are created is unspecified.
template <class S, class... T>
std::vector<std::unique_ptr<S>> ListOf(std::unique_ptr<T>... strategies) {
    std::vector<std::unique_ptr<S>> list;
    (list.push_back(std::move(strategies)), ...);
    return list;
}

}  // namespace

EventsService::EventsService(const AnalyticsConfigFactory& configFactory, sdk::IAnalyticsSdks& sdks,
                             engine::IPreferences& preferences, const engine::IWallClock& clock,
                             engine::Diagnostics& diagnostics)
    : _config(configFactory.Create()) {
    const AdjustSettings& adjust = _config.GetAdjustSettings();
    // Each call of these lambdas makes a new object around the same SDK. State kept inside a
    // strategy is therefore not seen by its counterpart in another list.
    auto firebase = [&] { return std::make_unique<FireBaseEvent>(sdks.Firebase()); };
    auto ga = [&] { return std::make_unique<GameEvent>(sdks.GameAnalytics()); };
    auto adjustEvent = [&] { return std::make_unique<AdjustSystemEvent>(sdks.Adjust(), adjust); };
    auto amplitude = [&] {
        return std::make_unique<AmplitudeEvent>(sdks.Amplitude(), preferences, clock, diagnostics);
    };
    auto appsFlyer = [&] { return std::make_unique<AppsFlyerEvent>(sdks.AppsFlyer()); };
    _analyticsCurrencies = ListOf<ICurrencyEvent>(ga(), firebase());
    _analyticsAdImpression = ListOf<IAdImpressionEvent>(firebase(), ga(), adjustEvent(), amplitude(), appsFlyer());
    _designEvents = ListOf<IDesignEvent>(ga(), adjustEvent(), firebase(), amplitude(), appsFlyer());
    _designEventsWithParameters = ListOf<IDesignEventWithParameters>(firebase(), amplitude(), appsFlyer());
}

EventsService::~EventsService() = default;

void EventsService::SpendVirtualCurrency(const DataEventCurrency& data, EventsServiceType flags) {
    for (ICurrencyEvent* strategy : FilterEventSystems(_analyticsCurrencies, flags, _config.EnabledServices())) {
        // The record lives for one iteration, so a strategy must not keep a reference to it after
        // the call returns.
        const DataEventCurrency copy(data.ResourceId(), data.CountResources(), data.Type(), data.PlaceId());
        strategy->SpendVirtualCurrency(copy);
    }
}

void EventsService::EarnVirtualCurrency(const DataEventCurrency& data, EventsServiceType flags) {
    for (ICurrencyEvent* strategy : FilterEventSystems(_analyticsCurrencies, flags, _config.EnabledServices())) {
        const DataEventCurrency copy(data.ResourceId(), data.CountResources(), data.Type(), data.PlaceId());
        strategy->EarnVirtualCurrency(copy);
    }
}

void EventsService::DesignEvent(const DataEventDesign& data, EventsServiceType flags) {
    // Watchers hear of the event even when the masks below leave no service to receive it.
    OnDesignEventReceived.Raise(data);
    // With flags `Everything`, an event mask of 9 (Firebase and Amplitude) and only Firebase
    // enabled, the result here is 9 and the filter then narrows it to 1.
    const EventsServiceType mask = flags & _config.GetEventMask().DesignEventServices();
    for (IDesignEvent* strategy : FilterEventSystems(_designEvents, mask, _config.EnabledServices())) {
        strategy->DesignEvent(data);
    }
}

void EventsService::DesignEventWithParams(const DataEventDesignWithParams& data, EventsServiceType flags) {
    OnDesignEventReceived.Raise(data);
    const EventsServiceType mask = flags & _config.GetEventMask().DesignWithParamsEventServices();
    // Collects the bits of the services already served. If the first pass covers Firebase,
    // Amplitude and AppsFlyer, this becomes 1 | 8 | 32 = 41, and the label alone goes to GA (2)
    // and Adjust (4).
    EventsServiceType handled{0};
    for (IDesignEventWithParameters* strategy :
         FilterEventSystems(_designEventsWithParameters, mask, _config.EnabledServices())) {
        strategy->DesignEventWithParameters(data);
        handled = handled | strategy->Service();
    }
    DesignEventResidual(data, handled, mask);
}

// Works with the mask for events with parameters, not the one for plain design events, so a
// service left out of that mask does not get the label either. `OnDesignEventReceived` is not
// raised a second time.
void EventsService::DesignEventResidual(const DataEventDesignWithParams& data, EventsServiceType handled,
                                        EventsServiceType mask) {
    for (IDesignEvent* strategy : FilterEventSystems(_designEvents, mask, _config.EnabledServices())) {
        if (!HasAny(handled, strategy->Service())) {
            strategy->DesignEvent(data);
        }
    }
}

void EventsService::AdRevenuePaidEvent(const IDataEventAdImpression& data, EventsServiceType flags) {
    const EventsServiceType mask = flags & _config.GetEventMask().AdRevenuePaidEventServices();
    for (IAdImpressionEvent* strategy : FilterEventSystems(_analyticsAdImpression, mask, _config.EnabledServices())) {
        strategy->AdRevenuePaidEvent(data);
    }
}

}  // namespace game::analytics
