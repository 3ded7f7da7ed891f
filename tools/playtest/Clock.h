#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/Time.h"

namespace playtest {

/// 2030-01-01 00:00:00 UTC: where a play on a fresh save begins.
constexpr engine::UnixMillis FreshSaveStart = 1'893'456'000'000;

/// The wall clock of a play: it moves only when the tool steps a frame or a `restart` lets time pass, so the same
/// script gives the same times on every run. It lives across launches; local time is UTC.
class VirtualClock : public engine::IWallClock {
public:
    VirtualClock(engine::UnixMillis start, int framesPerSecond) : _start(start), _fps(framesPerSecond) {}

    engine::UnixMillis UtcNow() const override { return _start + _shift + _frames * 1000 / _fps; }
    int LocalOffsetMinutes() const override { return 0; }

    void Tick() { ++_frames; }
    /// Lets `seconds` pass at once; negative turns the clock back.
    void Shift(double seconds);

private:
    engine::UnixMillis _start;
    std::int64_t _fps;
    std::int64_t _frames = 0;
    engine::UnixMillis _shift = 0;
};

/// A stored time text (a UTC date-time's ticks since year 1 with its kind in the top two bits, in decimal) as
/// milliseconds since 1970; empty when the text is not one.
std::optional<engine::UnixMillis> TimeTextToUnix(std::string_view text);

/// Where a play on this save begins: a second after the newest time in its "TimeData" record, else a second after
/// the newest time the store itself knows, else `FreshSaveStart`.
engine::UnixMillis PlayStart(const std::optional<std::string>& timeData, std::optional<engine::UnixMillis> storeNewest);

}  // namespace playtest
