#include "core/clock/DateTime.h"

#include <charconv>

namespace core::clock {

namespace {
constexpr std::int64_t FileTimeEpochTicks = 504'911'232'000'000'000;  // 1601-01-01 in ticks since 0001-01-01
// 2000-01-01 as a file time: no answer of a time server is older, and a zero or a small number there is a server
// that filled the field with nothing.
constexpr std::int64_t EarliestFileTime = 125'911'584'000'000'000;
}  // namespace

std::optional<DateTime> DateTime::FromFileTime(std::int64_t fileTime) {
    if (fileTime < EarliestFileTime || fileTime > MaxTicks - FileTimeEpochTicks) {
        return std::nullopt;
    }
    return DateTime{FileTimeEpochTicks + fileTime};
}

std::string DateTime::ToText() const { return std::to_string(static_cast<std::uint64_t>(ticks) | UtcKind); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    std::int64_t binary = 0;
    const auto* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, binary);
    if (error != std::errc() || stop != end || binary < 0) {
        return std::nullopt;
    }
    // The low 62 bits are the ticks; the kind in the top bits is dropped, as every time the game writes is UTC.
    const std::int64_t ticks = binary & static_cast<std::int64_t>(UtcKind - 1);
    if (ticks > MaxTicks) {
        return std::nullopt;
    }
    return DateTime{ticks};
}

}  // namespace core::clock
