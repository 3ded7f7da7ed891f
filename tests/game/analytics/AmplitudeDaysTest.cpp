/*
 * Checks how AmplitudeEvent counts days of playing from a first-open time held in preferences. A
 * new strategy over the same preferences and clock stands for a later launch, because one object
 * keeps its answer once that is not negative.
 */
#include "AnalyticsFixture.h"
#include "game/analytics/AmplitudeEvent.h"

namespace analytics_test {
namespace {

constexpr const char* Key = AmplitudeEvent::AmFirstOpenPrefs;

struct PlayingDays : AnalyticsFixture {
    AmplitudeEvent Strategy() { return AmplitudeEvent(sdks.Amplitude(), preferences, clock, diagnostics); }
    std::int32_t Now() const {
        // The clock gives milliseconds, while the stored time is in whole seconds from the event's
        // own epoch.
        return static_cast<std::int32_t>(clock.UtcNow() / 1000 - AmplitudeEvent::EpochUnixSeconds);
    }
};

TEST_F(PlayingDays, CountWholeDaysSinceTheFirstAskAndStandStillWhileTheObjectLives) {
    AmplitudeEvent first = Strategy();
    EXPECT_EQ(first.DaysOfPlayingInt(), 0);
    EXPECT_EQ(preferences.GetString(Key), std::to_string(Now())) << "seconds since 2010-01-01 UTC";

    clock.Advance(36 * 3600);
    AmplitudeEvent next = Strategy();  // a later launch
    // 36 hours are one and a half days, and only the whole day counts.
    EXPECT_EQ(next.DaysOfPlayingInt(), 1);
    clock.Advance(5 * 86400);
    EXPECT_EQ(next.DaysOfPlayingInt(), 1);
    EXPECT_EQ(first.DaysOfPlayingInt(), 0);
}

TEST_F(PlayingDays, AStoredTimeThatIsNotAPositiveNumberIsReplacedByNow) {
    // The last value is a valid number but too large for 32 bits.
    for (const char* stored : {"0", "-5", "abc", "", "12x", "99999999999"}) {
        preferences.SetString(Key, stored);
        EXPECT_EQ(Strategy().DaysOfPlayingInt(), 0) << stored;
        EXPECT_EQ(preferences.GetString(Key), std::to_string(Now())) << stored;
    }
}

TEST_F(PlayingDays, ATimeInTheFutureCountsNegativeAndIsWorkedOutAgainNextTime) {
    preferences.SetString(Key, std::to_string(Now() + 2 * 86400));
    AmplitudeEvent strategy = Strategy();
    EXPECT_EQ(strategy.DaysOfPlayingInt(), -2);
    clock.Advance(3 * 86400);
    // Two days ahead, less three days passed, gives 1.
    EXPECT_EQ(strategy.DaysOfPlayingInt(), 1);
    clock.Advance(86400);
    EXPECT_EQ(strategy.DaysOfPlayingInt(), 1) << "kept once it is not negative";
}

}  // namespace
}  // namespace analytics_test
