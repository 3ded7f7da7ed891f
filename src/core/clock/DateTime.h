#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/Time.h"

namespace core::clock {

/// A point in time as the saves hold it: 100-nanosecond ticks since 0001-01-01 00:00:00, always UTC. Stored as the
/// decimal text of its 64-bit binary form, the ticks with the UTC kind in the top two bits (ticks + 2^62), which is
/// beyond 2^53 and so is always handled as a 64-bit integer, never as a double.
struct DateTime {
    std::int64_t ticks = 0;

    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::uint64_t UtcKind = std::uint64_t{1} << 62;

    static DateTime FromUnixMillis(engine::UnixMillis millis) {
        return DateTime{UnixEpochTicks + millis * TicksPerMillisecond};
    }
    /// A 1601-based file time (what the time endpoint answers); none when outside the representable years.
    static std::optional<DateTime> FromFileTime(std::int64_t fileTime);

    /// The stored text; `Parse` reads it back, and gives nothing for text that is not such a number.
    std::string ToText() const;
    static std::optional<DateTime> Parse(std::string_view text);

    /// Whole seconds since 1970-01-01 UTC, the fraction cut toward zero.
    std::int64_t TotalSeconds() const { return (ticks - UnixEpochTicks) / TicksPerSecond; }
    /// Seconds from `earlier` to this time, with the tick's precision.
    double SecondsSince(DateTime earlier) const {
        return static_cast<double>(ticks - earlier.ticks) / static_cast<double>(TicksPerSecond);
    }
    DateTime AddMilliseconds(std::int64_t milliseconds) const {
        return DateTime{ticks + milliseconds * TicksPerMillisecond};
    }

    friend auto operator<=>(DateTime, DateTime) = default;
};

}  // namespace core::clock
