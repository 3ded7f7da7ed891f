/*
 * Pins down the text produced for shortened amounts, fixed decimals, whole numbers and durations,
 * and the culture lookups that supply the decimal separator and minus sign. The formatter object
 * holds the separator and sign, and its number methods apply them; the duration functions are
 * static and so use neither. DecimalSeparatorOf and MinusSignOf read a named system locale and
 * fall back to a point and a hyphen.
 */
#include "core/formatting/DoubleExtensions.h"

#include "core/formatting/Culture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using core::formatting::DoubleExtensions;

TEST(DoubleExtensions, ShortensAmountsWithSuffixesAndRoundsHalvesToEven) {
    const DoubleExtensions format;
    struct Case {
        double value;
        int precision;
        const char* text;
    };
    // The suffix is chosen before rounding: 999.96 is below 1000 and reads "1000" without a K, and
    // 999950 is 999.95 thousand and reads "1000K", not "1M". Ties go to the even digit, so 1.25
    // thousand becomes 1.2K and 1.35 becomes 1.4K. Negative amounts are not shortened.
    const Case cases[] = {
        {0, 1, "0"},
        {12.34, 1, "12.3"},
        {12.35, 1, "12.4"},
        {0.25, 1, "0.2"},
        {999.94, 1, "999.9"},
        {999.96, 1, "1000"},
        {1000, 1, "1K"},
        {1250, 1, "1.2K"},
        {1350, 1, "1.4K"},
        {1500, 1, "1.5K"},
        {999949, 1, "999.9K"},
        {999950, 1, "1000K"},
        {123456789, 1, "123.5M"},
        {1e12, 1, "1T"},
        {1e15, 1, "1aa"},
        {1e18, 1, "1ab"},
        {1499, 0, "1K"},
        {2500, 0, "2K"},
        {3500, 0, "4K"},
        {-1234567, 1, "-1234567"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format.FormatBigNum(c.value, c.precision), c.text) << c.value;
    }
    // Letter pairs count in base 26 from "aa" at 1e15, one step per factor of 1000. The largest
    // double is about 179.8e306, which is 97 steps further: 97 = 3 * 26 + 19, giving "d" and "t".
    EXPECT_EQ(format.FormatBigNum(std::numeric_limits<double>::max(), 1), "179.8dt");
}

TEST(DoubleExtensions, InfiniteAmountsReadInfinityAndNaNStaysNaN) {
    const DoubleExtensions format;
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(format.FormatBigNum(infinity, 1), "Infinity");
    // The power is about 3e42, which a double could hold but a float cannot, so it is already
    // infinite when it reaches the formatter.
    EXPECT_EQ(format.FormatBigNum(std::pow(1.15f, 700.0f), 1), "Infinity");  // a float power past its range
    EXPECT_EQ(format.FormatBigNum(-infinity, 1), "-Infinity");
    EXPECT_EQ(format.FormatToInt(infinity), "Infinity");
    EXPECT_EQ(format.FormatBigNum(std::nan(""), 1), "NaN");
}

TEST(DoubleExtensions, RejectsPrecisionsOutsideTheRoundingRange) {
    const DoubleExtensions format;
    EXPECT_THROW(format.FormatBigNum(1, -1), std::out_of_range);
    EXPECT_THROW(format.FormatBigNum(1, 16), std::out_of_range);
    // 15 is the highest precision accepted, and it is an upper limit on decimals: trailing zeros
    // are dropped.
    EXPECT_EQ(format.FormatBigNum(0.5, 15), "0.5");
}

TEST(DoubleExtensions, WritesTheCulturesDecimalSeparator) {
    DoubleExtensions format(",");
    EXPECT_EQ(format.FormatBigNum(1500, 1), "1,5K");
    EXPECT_EQ(format.FormatBigNum(12.35, 1), "12,4");
    EXPECT_EQ(format.FormatGeneral(0.125), "0,125");
    // Widened to double, 1.1F is about 1.10000002, so this text requires formatting at float
    // precision.
    EXPECT_EQ(format.FormatGeneral(1.1F), "1,1");
    EXPECT_EQ(format.FormatFixed(2.0 / 3, 2), "0,67");
    EXPECT_EQ(format.FormatFixed(1.5, 1), "1,5");
    // FormatFixed keeps trailing zeros, unlike FormatBigNum.
    EXPECT_EQ(format.FormatFixed(-3, 2), "-3,00");
    EXPECT_EQ(format.FormatToInt(2.5), "2");
    // The separator can be changed on an existing formatter and applies from the next call.
    format.SetDecimalSeparator(".");
    EXPECT_EQ(format.FormatBigNum(1500, 1), "1.5K");
    EXPECT_EQ(format.FormatFixed(2.0 / 3, 2), "0.67");
    EXPECT_THROW(format.FormatFixed(1, 16), std::out_of_range);
}

// The separator comes from a locale of the system: scripts/install-deps installs de_DE.UTF-8 for this test.
TEST(Culture, TheDecimalSeparatorIsTheLocalesOwnAndAPointWhereTheSystemHasNone) {
    // Stops the test when the locale is absent, since the lookup would then give the fallback
    // point and the German text below would fail for the same reason.
    ASSERT_EQ(core::formatting::DecimalSeparatorOf("de_DE.UTF-8"), ",") << "is the de_DE.UTF-8 locale installed?";
    EXPECT_EQ(core::formatting::DecimalSeparatorOf("C"), ".");
    EXPECT_EQ(core::formatting::DecimalSeparatorOf("xx_NOWHERE.UTF-8"), ".");
    EXPECT_EQ(DoubleExtensions(core::formatting::DecimalSeparatorOf("de_DE.UTF-8")).FormatBigNum(123456789, 1),
              "123,5M");
}

// Both cultures write the plain hyphen; "C" names no sign of its own and takes it too. A culture with another sign
// has it in every negative text.
TEST(Culture, TheMinusSignIsTheLocalesOwnAndAHyphenWhereItNamesNone) {
    EXPECT_EQ(core::formatting::MinusSignOf("de_DE.UTF-8"), "-");
    EXPECT_EQ(core::formatting::MinusSignOf("C"), "-");
    EXPECT_EQ(core::formatting::MinusSignOf("xx_NOWHERE.UTF-8"), "-");
    const DoubleExtensions german(core::formatting::DecimalSeparatorOf("de_DE.UTF-8"),
                                  core::formatting::MinusSignOf("de_DE.UTF-8"));
    EXPECT_EQ(german.FormatFixed(-3, 2), "-3,00");
    // The sign U+2212 differs from the hyphen, so a method that wrote a fixed "-" would fail one
    // of the checks below, including the one for infinity.
    const DoubleExtensions other(",", "\u2212");
    EXPECT_EQ(other.FormatFixed(-3, 2), "\u22123,00");
    EXPECT_EQ(other.FormatBigNum(-1500.5, 1), "\u22121500,5") << "negative amounts keep all their digits";
    EXPECT_EQ(other.FormatToInt(-2.5), "\u22122");
    EXPECT_EQ(other.FormatGeneral(-1.1F), "\u22121,1");
    EXPECT_EQ(other.FormatBigNum(-HUGE_VAL, 1), "\u2212Infinity");
    EXPECT_EQ(other.FormatFixed(3, 2), "3,00");
}

TEST(DoubleExtensions, FormatToIntRoundsHalvesToEven) {
    const DoubleExtensions format;
    // 2.5 goes down and 3.5 goes up, each to its even neighbour; rounding halves upwards would
    // give 3 here.
    EXPECT_EQ(format.FormatToInt(2.5), "2");
    EXPECT_EQ(format.FormatToInt(3.5), "4");
    EXPECT_EQ(format.FormatToInt(-2.5), "-2");
}

TEST(DoubleExtensions, DurationsDropTheirLargerPartsAndTruncateTheRest) {
    struct Case {
        double seconds;
        const char* hhmmss;
        const char* ddhhmm;
        const char* mmss;
    };
    // The first format drops whole days, so 90000 seconds, a day and an hour, reads "01:00:00",
    // and exactly one day reads "00s". The second leaves out seconds, so 59 reads "00m". The third
    // keeps only minutes and seconds, so 3723 reads "02:03". Leading parts that are zero are
    // omitted in the first two.
    const Case cases[] = {
        {59, "59s", "00m", "00:59"},
        {59.9, "59s", "00m", "00:59"},
        {60, "01:00", "01m", "01:00"},
        {3600, "01:00:00", "01h:00m", "00:00"},
        {3660, "01:01:00", "01h:01m", "01:00"},
        {3723, "01:02:03", "01h:02m", "02:03"},
        {3725, "01:02:05", "01h:02m", "02:05"},
        {86400, "00s", "01d:00h:00m", "00:00"},
        {90000, "01:00:00", "01d:01h:00m", "00:00"},
        {93784, "02:03:04", "01d:02h:03m", "03:04"},
        {59.99951171875, "01:00", "01m", "01:00"},  // rounded to whole milliseconds before the parts are taken
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DoubleExtensions::FormatToHHMMSS(c.seconds), c.hhmmss) << c.seconds;
        EXPECT_EQ(DoubleExtensions::FormatToDDHHMM(c.seconds), c.ddhhmm) << c.seconds;
        EXPECT_EQ(DoubleExtensions::FormatSeconds(c.seconds), c.mmss) << c.seconds;
    }
    // 1e300 is finite but far beyond any 64-bit count of milliseconds, so both inputs end at the
    // same limit and read alike.
    EXPECT_EQ(DoubleExtensions::FormatToHHMMSS(std::numeric_limits<double>::infinity()),
              DoubleExtensions::FormatToHHMMSS(1e300));  // saturates rather than overflowing
}

}  // namespace
