/*
 * Reads the trigger's transform on each call, so the position follows a trigger that moves.
 */
#include <string_view>

#include "engine/scene/Transform.h"
#include "game/transport/IDestination.h"
#include "game/transport/agents/DestinationTrigger.h"

namespace game::transport {

glm::vec3 Destination::Position() const { return _trigger ? _trigger->GetTransform().Position() : glm::vec3(0.0F); }

}  // namespace game::transport
