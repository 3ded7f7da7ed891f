/*
 * Turns stored time texts into Unix milliseconds, picks from them the moment a play begins, and
 * shifts the play's clock by rounded milliseconds.
 */
#include "playtest/Clock.h"

#include <charconv>
#include <cmath>

#include "playtest/Json.h"

namespace playtest {

namespace {

constexpr std::uint64_t TickMask = (std::uint64_t{1} << 62) - 1;
constexpr std::int64_t TicksAtUnixEpoch = 621'355'968'000'000'000;
constexpr std::int64_t TicksPerMilli = 10'000;
constexpr engine::UnixMillis JustAfter = 1000;

}  // namespace

void VirtualClock::Shift(double seconds) { _shift += static_cast<engine::UnixMillis>(std::llround(seconds * 1000)); }

std::optional<engine::UnixMillis> TimeTextToUnix(std::string_view text) {
    std::uint64_t raw = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), raw);
    // from_chars stops at the first character that is no digit, so the end check turns away a text
    // such as 12x.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    // The mask drops the two kind bits; 621355968010000000 is then 10000000 ticks past the epoch,
    // which gives 1000 ms.
    const auto ticks = static_cast<std::int64_t>(raw & TickMask);
    return (ticks - TicksAtUnixEpoch) / TicksPerMilli;
}

engine::UnixMillis PlayStart(const std::optional<std::string>& timeData,
                             std::optional<engine::UnixMillis> storeNewest) {
    std::optional<engine::UnixMillis> newest;
    if (timeData) {
        for (const std::string& text : JsonStrings(*timeData, "/_dateTimes/m_values")) {
            const std::optional<engine::UnixMillis> time = TimeTextToUnix(text);
            // Texts that don't parse are skipped, so the store's time counts only when none does.
            if (time && (!newest || *time > *newest)) {
                newest = time;
            }
        }
    }
    if (!newest) {
        newest = storeNewest;
    }
    return newest ? *newest + JustAfter : FreshSaveStart;
}

}  // namespace playtest
