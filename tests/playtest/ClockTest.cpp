/*
 * Checks the time handling of a playtest: stored time texts become Unix milliseconds, a save's
 * newest time gives the moment a play starts, and a virtual clock moves on from there by frames
 * and by shifts in seconds.
 */
#include "playtest/Clock.h"

#include <gtest/gtest.h>

namespace playtest {
namespace {

TEST(ClockTest, ReadsStoredTimeTexts) {
    // The two numbers differ by 4611686018427387904, which is 2 to the power 62: a flag above the
    // tick count that has to be removed before converting.
    EXPECT_EQ(TimeTextToUnix("5251976546427387904"), FreshSaveStart);  // 2030-01-01 UTC with its kind bits
    EXPECT_EQ(TimeTextToUnix("640290528000000000"), FreshSaveStart);   // without them
    EXPECT_FALSE(TimeTextToUnix(""));
    EXPECT_FALSE(TimeTextToUnix("12a"));
    EXPECT_FALSE(TimeTextToUnix("-5"));
}

TEST(ClockTest, APlayBeginsJustAfterTheNewestTimeOfItsSave) {
    const std::string timeData = R"({"_dateTimes":{"m_keys":["LastCloseTime","CurrentTime","TimeOpenApp"],)"
                                 R"("m_values":["5251976546427387904","5251976546477387904","bad"]}})";
    // The second value is 50,000,000 ticks of 100 ns after the first, so 5000 ms, and the play
    // starts 1000 ms later. The unreadable "bad" entry is passed over. The second argument counts
    // only when the save holds no time, as the next two checks show: 6000 again, then 99,000 +
    // 1000.
    EXPECT_EQ(PlayStart(timeData, std::nullopt), FreshSaveStart + 5000 + 1000);
    EXPECT_EQ(PlayStart(timeData, FreshSaveStart + 99'000), FreshSaveStart + 6000);
    EXPECT_EQ(PlayStart(R"({"_dateTimes":{"m_keys":[],"m_values":[]}})", FreshSaveStart + 99'000),
              FreshSaveStart + 100'000);
    EXPECT_EQ(PlayStart("{broken", std::nullopt), FreshSaveStart);
    EXPECT_EQ(PlayStart(std::nullopt, std::nullopt), FreshSaveStart);
}

TEST(ClockTest, MovesByFramesAndShifts) {
    VirtualClock clock(FreshSaveStart, 60);
    // A frame at 60 per second lasts 16.67 ms, so fractions have to be carried: whole steps of 16
    // or 17 would give 1440 or 1530 instead of 1500.
    for (int i = 0; i < 90; ++i) {
        clock.Tick();
    }
    EXPECT_EQ(clock.UtcNow(), FreshSaveStart + 1500);
    // Shifts are in seconds and may go backwards; -3600.25 becomes -3,600,250 ms.
    clock.Shift(-3600.25);
    EXPECT_EQ(clock.UtcNow(), FreshSaveStart + 1500 - 3'600'250);
    EXPECT_EQ(clock.LocalOffsetMinutes(), 0);
}

}  // namespace
}  // namespace playtest
