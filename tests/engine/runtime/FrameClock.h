#pragma once

#include "engine/runtime/Diagnostics.h"
#include "engine/runtime/Time.h"

namespace enginetest {

struct StillWallClock : engine::IWallClock {
    engine::UnixMillis UtcNow() const override { return 0; }
    int LocalOffsetMinutes() const override { return 0; }
};

/// A time source and an error sink for tests that step frames by hand.
struct FrameClock {
    StillWallClock wall;
    engine::Time time{wall};
    engine::Diagnostics diagnostics;

    FrameClock() { diagnostics.SetLogEnabled(false); }
};

}  // namespace enginetest
