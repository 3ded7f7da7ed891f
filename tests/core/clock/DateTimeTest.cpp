/*
 * Checks the edges of the time type: its stored text, the rounding of seconds and the file times
 * it accepts.
 */
#include "core/clock/DateTime.h"

#include <gtest/gtest.h>

namespace {

using core::clock::DateTime;

TEST(DateTime, StoredTextIsTheTicksWithTheUtcKindAndReadsBack) {
    const DateTime time = DateTime::FromUnixMillis(1'893'456'000'123);
    const std::string text = time.ToText();
    // The ticks fill the lower bits and the UTC kind sits in bit 62, so the text is their sum as
    // one unsigned number.
    EXPECT_EQ(text, std::to_string((std::uint64_t{1} << 62) + static_cast<std::uint64_t>(time.ticks)));
    ASSERT_TRUE(DateTime::Parse(text).has_value());
    EXPECT_EQ(DateTime::Parse(text)->ticks, time.ticks);
}

TEST(DateTime, TextThatIsNotATimeReadsAsNone) {
    // Among these are a number too large for 64 bits and one with a leading space: the whole text
    // must be digits.
    for (const char* bad : {"", "abc", "12x", "-5", "99999999999999999999999", " 1"}) {
        EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
    }
}

TEST(DateTime, TotalSecondsCutsTheFractionTowardZero) {
    EXPECT_EQ(DateTime::FromUnixMillis(900).TotalSeconds(), 0);
    // Rounding down would give -1 here.
    EXPECT_EQ(DateTime::FromUnixMillis(-500).TotalSeconds(), 0);
    EXPECT_EQ(DateTime::FromUnixMillis(61'999).TotalSeconds(), 61);
}

TEST(DateTime, FileTimesBefore2000OrPastTheCalendarAreRejected) {
    constexpr std::int64_t Year2000 = 125'911'584'000'000'000;
    for (std::int64_t rejected : {std::int64_t{-1}, std::int64_t{0}, std::int64_t{116'444'736'000'000'000} /* 1970 */,
                                  Year2000 - 1, std::numeric_limits<std::int64_t>::max()}) {
        EXPECT_FALSE(DateTime::FromFileTime(rejected).has_value()) << rejected;
    }
    // The first accepted value, one step above a rejected one. Its distance from 1970 is
    // 9'466'848'000'000'000 steps, or 946'684'800 seconds.
    EXPECT_EQ(DateTime::FromFileTime(Year2000)->TotalSeconds(), 946'684'800);
}

}  // namespace
