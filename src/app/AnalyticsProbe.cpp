/*
 * Collects analytics labels by subscribing once, at construction, to the project's design events;
 * without an events service the list stays empty.
 */
#include "app/AnalyticsProbe.h"

#include "game/analytics/EventsService.h"

namespace app {

AnalyticsProbe::AnalyticsProbe(engine::Container& project) {
    auto* events = project.TryResolve<game::analytics::EventsService>();
    if (!events) {
        return;
    }
    _offered = true;
    events->OnDesignEventReceived.Subscribe(
        *this, [this](const game::analytics::IDataEventDesign& event) { _labels.push_back(event.Label()); });
}

}  // namespace app
