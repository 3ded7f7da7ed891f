/*
 * Checks the three counters that gain a unit as time passes. Each has an interval start stored
 * under its own key, apart from the record that holds the counter values. A launch compares that
 * start with the clock as its container starts, and frames carry the comparison on from there. The
 * clock and preferences belong to the fixture, so ending one launch and building another stands
 * for closing and reopening the game.
 */
#include <gtest/gtest.h>

#include "engine/assets/Json.h"
#include "game/parameters/GlobalParameterIncrementersInstaller.h"
#include "game/parameters/GlobalParameterMemento.h"
#include "game/parameters/GlobalParameters.h"
#include "game/parameters/GlobalParametersInstaller.h"
#include "game/parameters/Parameters.h"
#include "support/Launch.h"

namespace {

using namespace game::parameters;
using core::clock::DateTime;

constexpr double Minute = 60;

/// The parameters and the three incrementers as the game installs them, over one launch.
struct IncrementersLaunch : testing_support::Launch {
    IncrementersLaunch(testing_support::ManualClock& wall, engine::MemoryPreferences& preferences)
        : Launch(wall, preferences) {
        GlobalParametersInstaller parameters;
        GlobalParameterIncrementersInstaller incrementers;
        container.Install(parameters);
        container.Install(incrementers);
        // Both installers have run by now, so the incrementers start with the parameters they
        // raise already registered.
        container.Start();
    }
    template <class T>
    T& Counter() {
        return container.Resolve<GlobalParameters>().GetParameter<T>();
    }
};

struct IncrementersFixture : ::testing::Test {
    testing_support::ManualClock wall;
    engine::MemoryPreferences preferences;

    /// The interval start stored under the key; none while unset.
    std::optional<DateTime> StoredStart(const std::string& key) {
        // Reading through the record's own type lets the tests compare times instead of text.
        GlobalParameterMemento memento;
        engine::json::Read(preferences.GetString(key), memento, engine::json::ReadOptions{.strict = false});
        return memento.Wait->TimeStart()->Read();
    }
    DateTime Now() const { return DateTime::FromUnixMillis(wall.UtcNow()); }
};

TEST_F(IncrementersFixture, TheFirstLaunchStoresEachIntervalStartAtOnce) {
    IncrementersLaunch launch(wall, preferences);
    EXPECT_EQ(launch.Counter<FreeLootboxesAmount>().GetValue(), 1);
    EXPECT_EQ(launch.Counter<FreeGemsAmount>().GetValue(), 1);
    EXPECT_EQ(launch.Counter<VipClubFreeLootboxesAmount>().GetValue(), 1);
    for (const char* key :
         {"free-lootboxes-incrementer", "free-gems-incrementer", "vip-club-free-lootboxes-incrementer"}) {
        EXPECT_EQ(StoredStart(key), Now()) << key << ": stored before the first frame";
    }
    const std::string stored = preferences.GetString("free-lootboxes-incrementer");
    // These frames stay inside the interval, so neither the start nor its text may change.
    launch.Frames(120);
    EXPECT_EQ(preferences.GetString("free-lootboxes-incrementer"), stored) << "a running interval writes nothing";
}

TEST_F(IncrementersFixture, EachCounterGainsOneUnitPerIntervalUpToItsMaximum) {
    // One row for each counter: its key, the interval in minutes, the maximum, and a way to reach
    // it in a given launch.
    struct Case {
        const char* key;
        double minutes;
        int maximum;
        std::function<GlobalParameter<std::int32_t>&(IncrementersLaunch&)> counter;
    };
    const std::vector<Case> cases = {{"free-lootboxes-incrementer", 30, 5,
                                      [](IncrementersLaunch & l) -> auto& {return l.Counter<FreeLootboxesAmount>();
}
}  // namespace
, {"free-gems-incrementer", 540, 1, [](IncrementersLaunch& l) -> auto& {return l.Counter<FreeGemsAmount>();
}
}
, {"vip-club-free-lootboxes-incrementer", 1440, 1,
   [](IncrementersLaunch& l) -> auto& {return l.Counter<VipClubFreeLootboxesAmount>();
}
}
,
}
;
for (const Case& c : cases) {
    // Each row begins with empty preferences, so starts and values stored by the row before cannot
    // leak in. The previous launch has already been destroyed at the end of its pass.
    preferences = engine::MemoryPreferences();
    IncrementersLaunch launch(wall, preferences);
    GlobalParameter<std::int32_t>& counter = c.counter(launch);
    launch.Frames(1, 10 * Minute);
    counter.SetValue(0);  // spent ten minutes into the interval
    // Spending a unit does not restart the interval. For 30 minutes, 10 have passed, so this runs
    // 20 minutes less one second, and the next second completes it.
    launch.Frames(1, (c.minutes - 10) * Minute - 1);
    EXPECT_EQ(counter.GetValue(), 0) << c.key << ": a second before the interval ends";
    launch.Frames(1, 1);
    EXPECT_EQ(counter.GetValue(), 1) << c.key << ": the interval that was running when it was spent";
    EXPECT_EQ(StoredStart(c.key), Now()) << c.key << ": the next interval starts and is stored at once";

    // Runs maximum + 1 intervals, enough to go past the limit. With a maximum of 5, the counter
    // climbs from 1 to 5 in four of the six; with a maximum of 1, both intervals find it full.
    for (int i = 1; i < c.maximum + 2; ++i) {
        launch.Frames(1, c.minutes * Minute);
    }
    EXPECT_EQ(counter.GetValue(), c.maximum) << c.key;

    int updates = 0;
    engine::Owner reader;
    counter.Updated().Subscribe(reader, [&] { ++updates; });
    // The record is removed first, so finding it again below proves that this interval wrote it.
    preferences.DeleteKey("GlobalParameters");
    launch.Frames(1, c.minutes * Minute);
    EXPECT_EQ(counter.GetValue(), c.maximum) << c.key << ": a full counter stays full";
    EXPECT_EQ(updates, 1) << c.key << ": and still announces the interval";
    EXPECT_TRUE(preferences.HasKey("GlobalParameters")) << c.key << ": which stores the parameters";
}
}

TEST_F(IncrementersFixture, AnAbsenceOfManyIntervalsGivesOneUnitAndARestartRightAfterGivesNone) {
    DateTime closed;
    {
        IncrementersLaunch launch(wall, preferences);
        // Away from the maximum of 5, so a grant of several units would show and not be hidden by
        // the limit.
        launch.Counter<FreeLootboxesAmount>().SetValue(3);
        launch.Counter<FreeGemsAmount>().SetValue(0);
        launch.Frames(1, 5 * Minute);
        closed = Now();
    }
    // With the 5 minutes already played, 125 have passed since the start. That covers four
    // 30-minute intervals, yet only one unit is added, 3 to 4, and it is well short of the 540 for
    // gems.
    wall.Advance(2 * 60 * Minute);  // four lootbox intervals; no gem interval
    {
        IncrementersLaunch launch(wall, preferences);
        // No frame has run, so the unit was granted while the container started.
        EXPECT_EQ(launch.Counter<FreeLootboxesAmount>().GetValue(), 4);
        EXPECT_EQ(launch.Counter<FreeGemsAmount>().GetValue(), 0);
        EXPECT_EQ(StoredStart("free-lootboxes-incrementer"), Now()) << "the next interval starts at this launch";
        EXPECT_LT(*StoredStart("free-gems-incrementer"), closed) << "an unfinished interval keeps its start";
    }  // quit before the first frame
    {
        // The previous launch had stored its new start before any frame, which is why this one
        // finds a fresh interval and adds nothing.
        IncrementersLaunch launch(wall, preferences);
        EXPECT_EQ(launch.Counter<FreeLootboxesAmount>().GetValue(), 4) << "the same interval is not granted again";
        launch.Frames(1, 30 * Minute - 1);
        EXPECT_EQ(launch.Counter<FreeLootboxesAmount>().GetValue(), 4);
        launch.Frames(1, 1);
        EXPECT_EQ(launch.Counter<FreeLootboxesAmount>().GetValue(), 5);
    }
    // The gem interval still counts from the first launch, so time from every session and the
    // absences between them adds up to more than 540 minutes.
    wall.Advance(540 * Minute);
    IncrementersLaunch last(wall, preferences);
    EXPECT_EQ(last.Counter<FreeGemsAmount>().GetValue(), 1);
    EXPECT_EQ(last.diagnostics.ErrorCount(), 0);
}

TEST_F(IncrementersFixture, AStartAheadOfTheClockCountsFromNowSoTheCounterRisesAfterOneInterval) {
    // The start a day ahead, as a clock set back by a day leaves it.
    const std::string ahead = DateTime::FromUnixMillis(wall.UtcNow() + 86'400'000).ToText();
    // Only the interval record is planted. The counter has no stored value, so it begins at its
    // default of 1.
    preferences.SetString("free-lootboxes-incrementer", R"({"Wait":{"_timeStart":{"Value":")" + ahead + R"("}}})");
    IncrementersLaunch launch(wall, preferences);
    EXPECT_EQ(StoredStart("free-lootboxes-incrementer"), Now()) << "the interval is stored as starting now";
    GlobalParameter<std::int32_t>& counter = launch.Counter<FreeLootboxesAmount>();
    EXPECT_EQ(counter.GetValue(), 1);
    // Stops one second short of 30 minutes, so the next frame marks the exact end of an interval
    // counted from the launch.
    launch.Frames(1, 30 * Minute - 1);
    EXPECT_EQ(counter.GetValue(), 1);
    launch.Frames(1, 1);
    EXPECT_EQ(counter.GetValue(), 2) << "one interval after the launch, not a day and an interval";
}

TEST_F(IncrementersFixture, ADamagedStartBeginsANewInterval) {
    // The record itself parses, but its start is no time.
    preferences.SetString("free-gems-incrementer", R"({"Wait":{"_timeStart":{"Value":"soon"}}})");
    IncrementersLaunch launch(wall, preferences);
    // The stored start is the telling check, as the gem counter begins at its maximum of 1 and
    // stays there.
    EXPECT_EQ(StoredStart("free-gems-incrementer"), Now());
    EXPECT_EQ(launch.Counter<FreeGemsAmount>().GetValue(), 1);
}

}  // namespace
