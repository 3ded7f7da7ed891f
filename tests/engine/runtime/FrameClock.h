#pragma once

#include "engine/runtime/Diagnostics.h"
#include "engine/runtime/Time.h"
#include "support/ManualClock.h"

namespace enginetest {

/// A time source and an error sink for tests that step frames by hand.
struct FrameClock {
    testing_support::ManualClock wall{0};
    engine::Time time{wall};
    engine::Diagnostics diagnostics;

    FrameClock() { diagnostics.SetLogEnabled(false); }
};

}  // namespace enginetest
