#pragma once

#include "engine/container/Container.h"

namespace game::analytics {

/// The analytics part of the advertising entry, in this order: the services' stand-ins, the events service under
/// its interfaces and itself, and the start-up component on an object of its own, all built at start. The save
/// folder's `sdk::SinkSettings` must be bound before.
void BindAnalyticsServices(engine::Container& container);

}  // namespace game::analytics
