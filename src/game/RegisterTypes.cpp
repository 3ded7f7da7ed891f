#include "game/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "game/analytics/AnalyticsConfig.h"
#include "game/analytics/AnalyticsInitializer.h"

namespace game {

void RegisterTypes(engine::TypeRegistry& types) {
    // Analytics.
    types.Register<analytics::AnalyticsConfig, engine::Asset>("AnalyticsConfig");
    types.Register<analytics::AnalyticsInitializer, engine::Component>("AnalyticsInitializer");
}

}  // namespace game
