#pragma once

#include "engine/runtime/Time.h"

namespace engine {

/// The wall clock of the device the game runs on, and its time zone as the system has it.
class SystemClock : public IWallClock {
public:
    UnixMillis UtcNow() const override;
    int LocalOffsetMinutes() const override;
};

}  // namespace engine
