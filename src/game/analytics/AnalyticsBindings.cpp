/*
 * Registers the analytics configuration factory, SDKs, events service and start-up component in
 * the given container.
 */
#include "game/analytics/AnalyticsBindings.h"

#include "engine/platform/IPreferences.h"
#include "engine/runtime/Diagnostics.h"
#include "engine/runtime/Time.h"
#include "game/analytics/AnalyticsInitializer.h"
#include "game/analytics/EventsService.h"
#include "game/analytics/sdk/JsonLinesSinks.h"

namespace game::analytics {

void BindAnalyticsServices(engine::Container& c) {
    // Needed by AnalyticsInitializer, whose Construct takes this factory; unlike the bindings
    // below, it is not marked NonLazy.
    c.Bind<AnalyticsConfigFactory>();
    c.Bind<sdk::IAnalyticsSdks, sdk::JsonLinesSinks>().NonLazy();
    c.Bind<EventsService, IEventsService, IAdsEventService>().NonLazy();
    c.Bind<AnalyticsInitializer>().FromNewComponentOnNewObject<AnalyticsInitializer>("AnalyticsInitializer").NonLazy();
}

}  // namespace game::analytics
