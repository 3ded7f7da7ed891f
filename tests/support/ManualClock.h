#pragma once

#include "engine/runtime/Time.h"

namespace testing_support {

/// A wall clock that moves only when told to.
class ManualClock : public engine::IWallClock {
public:
    explicit ManualClock(engine::UnixMillis now = 1'893'456'000'000) : _now(now) {}  // 2030-01-01 00:00:00 UTC
    engine::UnixMillis UtcNow() const override { return _now; }
    int LocalOffsetMinutes() const override { return 0; }
    void Advance(double seconds) { _now += static_cast<engine::UnixMillis>(seconds * 1000.0); }
    void Set(engine::UnixMillis now) { _now = now; }

private:
    engine::UnixMillis _now;
};

}  // namespace testing_support
