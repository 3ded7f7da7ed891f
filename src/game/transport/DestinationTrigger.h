#pragma once

#include "engine/scene/Component.h"

namespace game::transport {

/// A place in the world where carriers arrive: a warehouse's input or output, an idle point, a truck bay. Orders
/// name their ends by these triggers, and two orders go the same way when they name the same triggers. Movers
/// entering and leaving it are the concern of the agents that drive there.
class DestinationTrigger : public engine::Component {};

}  // namespace game::transport
