/*
 * Turns amounts and durations into display text. Amounts are scaled or rounded, written by fmt
 * with a plain point and minus, and then passed through `Localised`, which swaps in the instance's
 * separator and sign; NaN and infinity are answered before fmt would write them. Durations take a
 * path of their own: `PartsOf` splits them and static formatters join the parts, without the
 * instance's separator or sign.
 */
#include "core/formatting/DoubleExtensions.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "engine/runtime/Cast.h"

namespace core::formatting {

namespace {

/// The parts of a duration, taken from its seconds rounded to whole milliseconds. Parts are whole, not rounded, and
/// share the duration's sign.
struct Parts {
    std::int64_t days;
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

Parts PartsOf(double seconds) {
    // Rounding to milliseconds comes before the split, so 59.9996 s becomes 60 000 ms and counts
    // as one minute and 0 seconds, not as 59 seconds.
    const std::int64_t ms = engine::SaturatingCast<std::int64_t>(std::round(seconds * 1000.0));
    return Parts{ms / 86'400'000, ms / 3'600'000 % 24, ms / 60'000 % 60, ms / 1000 % 60};
}

/// A part with at least two digits, as the format "00" writes it.
std::string Two(std::int64_t part) { return part < 0 ? fmt::format("-{:02}", -part) : fmt::format("{:02}", part); }

}  // namespace

DoubleExtensions::DoubleExtensions(std::string decimalSeparator, std::string minusSign)
    : _decimalSeparator(std::move(decimalSeparator)), _minusSign(std::move(minusSign)) {
    // A suffix is found at its exponent divided by 3, so the order of this table matters: T sits
    // at index 4 for 10^12 and aa at 5 for 10^15.
    _symbols = {"", "K", "M", "B", "T"};
    for (char outer = 'a'; outer <= 'z'; ++outer) {
        for (char inner = 'a'; inner <= 'z'; ++inner) {
            _symbols.push_back(std::string{outer, inner});
        }
    }
}

const std::string& DoubleExtensions::SymbolOf(int exponent) const {
    if (exponent < 0 || exponent % 3 != 0 || exponent / 3 >= static_cast<int>(_symbols.size())) {
        throw std::out_of_range(fmt::format("no suffix for 10^{}", exponent));
    }
    return _symbols[static_cast<std::size_t>(exponent / 3)];
}

std::string DoubleExtensions::FormatBigNum(double value, int roundPrecision) const {
    if (roundPrecision < 0 || roundPrecision > 15) {
        throw std::out_of_range(fmt::format("rounding precision {} is outside 0..15", roundPrecision));
    }
    // Infinity has to leave here: divided by 1000 it stays infinite, and the loop below would not
    // end.
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : _minusSign + "Infinity";
    }
    int exponent = 0;
    // For 1 234 567 and two decimals the loop leaves 1.234567 with exponent 6; times 100 that
    // rounds to 123, and the text is 1.23M.
    while (value >= 1000) {
        value /= 1000;
        exponent += 3;
    }
    // Only negative amounts can still have a magnitude of 1e16 here, since the loop brings
    // positive ones under 1000. NaN fails this test as well and goes on to `General` unrounded.
    if (std::fabs(value) < 1e16) {
        constexpr std::array<double, 16> powers{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const double power = powers[static_cast<std::size_t>(roundPrecision)];
        value = engine::RoundHalfEven(value * power) / power;
    }
    return General(value) + SymbolOf(exponent);
}

std::string DoubleExtensions::FormatToInt(double number) const {
    if (std::isinf(number)) {
        return number > 0 ? "Infinity" : _minusSign + "Infinity";
    }
    return General(engine::RoundHalfEven(number));
}

std::string DoubleExtensions::General(double value) const {
    if (std::isnan(value)) {
        return "NaN";
    }
    return Localised(fmt::format("{}", value));
}

// Works on the float itself, because 1.1f widened to double would be written as 1.100000023841858.
std::string DoubleExtensions::FormatGeneral(float value) const {
    if (std::isnan(value)) {
        return "NaN";
    }
    return Localised(fmt::format("{}", value));
}

std::string DoubleExtensions::FormatFixed(double value, int decimals) const {
    if (decimals < 0 || decimals > 15) {
        throw std::out_of_range(fmt::format("{} decimals are outside 0..15", decimals));
    }
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : _minusSign + "Infinity";
    }
    return Localised(fmt::format("{:.{}f}", value, decimals));
}

std::string DoubleExtensions::Localised(std::string text) const {
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, _decimalSeparator);
    }
    if (!text.empty() && text.front() == '-') {
        text.replace(0, 1, _minusSign);
    }
    return text;
}

std::string DoubleExtensions::FormatSeconds(double value) {
    const Parts parts = PartsOf(value);
    return fmt::format("{:02}:{:02}", std::llabs(parts.minutes), std::llabs(parts.seconds));
}

std::string DoubleExtensions::FormatToHHMMSS(double time) {
    const Parts p = PartsOf(time);
    // Hours are tested before minutes, so 3600 s reads 01:00:00 and does not drop into the
    // seconds-only form on account of its zero minutes.
    if (p.hours != 0) {
        return Two(p.hours) + ":" + Two(p.minutes) + ":" + Two(p.seconds);
    }
    if (p.minutes == 0) {
        return Two(p.seconds) + "s";
    }
    return Two(p.minutes) + ":" + Two(p.seconds);
}

std::string DoubleExtensions::FormatToDDHHMM(double time) {
    const Parts p = PartsOf(time);
    // Once a larger unit is shown, the smaller ones follow even when they are zero: 86 460 s reads
    // 01d:00h:01m.
    if (p.days != 0) {
        return Two(p.days) + "d:" + Two(p.hours) + "h:" + Two(p.minutes) + "m";
    }
    if (p.hours != 0) {
        return Two(p.hours) + "h:" + Two(p.minutes) + "m";
    }
    return Two(p.minutes) + "m";
}

}  // namespace core::formatting
