#pragma once

// The trigger where carriers arrive belongs with the agents that drive into it.
#include "game/transport/agents/DestinationTrigger.h"
