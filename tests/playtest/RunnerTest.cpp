/*
 * Plays short scripts through RunPlay on a FakeSession and checks three things: the exit code, the
 * printed lines and what the fake world went through. A test first fills `world`, then calls Run,
 * then reads `world` and Lines(). On a failure in mid-play the output is a message that starts
 * with script name and line number, followed by a JSON summary; a play that passes ends with the
 * same kind of summary. Expected frame counts rest on sixty frames to a game second, so `wait 1`
 * is 60 frames.
 */
#include "playtest/Runner.h"

#include <sstream>

#include <gtest/gtest.h>

#include "FakeSession.h"
#include "playtest/Checksum.h"

namespace playtest {
namespace {

using testing::FakeSession;
using testing::FakeWorld;
using testing::MakeElement;

/// Plays a script against a fake session over a world that the test sets up and reads afterwards.
class RunnerTest : public ::testing::Test {
protected:
    // Returns RunPlay's exit code, 0 for a pass and 1 for a failure. Output and launch count start
    // afresh on each call, but `world` and `options` do not: a test that runs twice carries
    // frames, fingers and wallet over unless it assigns a new FakeWorld in between.
    int Run(const std::string& text) {
        // Without this, Lines() after a second Run would still begin with the first run's text.
        output.str({});
        launches = 0;
        // Counting inside the launcher lets a test prove that a script was turned down before any
        // session was made.
        const Launcher launch = [&]() -> std::unique_ptr<ISession> {
            ++launches;
            return std::make_unique<FakeSession>(world);
        };
        return RunPlay(ReadScript(text, "t.play"), options, launch, output);
    }
    // getline drops the line ends and adds no empty entry after the last one, so back() is the
    // summary. Calling front() or back() needs a run that printed something.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(output.str());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    PlayOptions options;
    // Outlives the session that RunPlay receives, which is why it can still be read after the play
    // is over.
    FakeWorld world;
    std::ostringstream output;
    int launches = 0;
};

// Game time is 1.5 + 0 + 1 = 2.5 s, or 150 frames; the restart takes its -30 without adding any.
// The store pairs are listed in one order here and in the other for the expected checksum, so the
// order of listing must not matter.
TEST_F(RunnerTest, PlaysAndSummarisesOnTheLastLine) {
    world.store = {{"b", "2"}, {"a", "1"}};
    ASSERT_EQ(Run("wait 1.5\nwait 0\nrestart -30\nwait 1"), 0) << output.str();
    EXPECT_EQ(world.frames, 150);
    EXPECT_EQ(world.restarts, std::vector<double>{-30});
    EXPECT_TRUE(world.shutDown);
    const std::string last = Lines().back();
    // rfind with position 0 only tests for a prefix. The summary is matched in two pieces because
    // the wall time between them differs from run to run.
    EXPECT_EQ(last.rfind(R"({"ok":true,"game_seconds":2.5,"frames":150,"wall_seconds":)", 0), 0U) << last;
    EXPECT_NE(last.find(R"("errors":0,"save_checksum":")" + StoreChecksum({{"a", "1"}, {"b", "2"}}) + "\"}"),
              std::string::npos)
        << last;
}

TEST_F(RunnerTest, AFailureNamesScriptAndLineAndStopsThePlay) {
    world.elements = {MakeElement(1, "Hud/Title", {0, 0, 100, 20}, false, "Loading")};
    ASSERT_EQ(Run("wait 1\n\n# waits for the title\nuntil 2 text \"Welcome\"\nwait 5"), 1);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 2U) << output.str();
    EXPECT_EQ(lines[0], "t.play:4: wanted text \"Welcome\" within 2.0 s; there was texts \"Loading\"");
    EXPECT_EQ(lines[1].rfind(R"({"ok":false,"game_seconds":3.0,"frames":180,)", 0), 0U) << lines[1];
}

// The event arrives in frame 42 of a possible 600. The following `expect` must still see it, and
// without playing another frame, or the count would move past 42.
TEST_F(RunnerTest, UntilStopsOnTheFrameItHolds) {
    world.onFrame = [](FakeWorld& s) {
        if (s.frames == 42) {
            s.events.push_back("level_up");
        }
    };
    ASSERT_EQ(Run("until 10 event level_up\nexpect event level_up"), 0) << output.str();
    EXPECT_EQ(world.frames, 42);
}

// The bad line is the third, yet the two good lines before it never run, because the whole script
// is checked ahead of the launch.
TEST_F(RunnerTest, AMistakeAnywhereFailsBeforeTheGameLaunches) {
    ASSERT_EQ(Run("wait 1\ntap Buy\nwait -1"), 1);
    EXPECT_EQ(launches, 0);
    EXPECT_EQ(Lines().front(), "t.play:3: wanted seconds, 0 or more; there was -1");
    ASSERT_EQ(Run("store Key {\"a\":}"), 1);
    EXPECT_EQ(Lines().front().rfind("t.play:1: wanted JSON; there was {\"a\":}", 0), 0U) << output.str();
}

// Frame 70 lies in the second wait, which covers frames 61 to 120. The play stops in that very
// frame and not at the end of the wait, so the summary says 70.
TEST_F(RunnerTest, AnEngineErrorFailsThePlayAtItsLine) {
    world.onFrame = [](FakeWorld& s) {
        if (s.frames == 70) {
            s.AddError("Update of Shop: out of range");
        }
    };
    ASSERT_EQ(Run("wait 1\nwait 1\nwait 1"), 1);
    EXPECT_EQ(Lines()[0], "t.play:2: wanted no engine error; there was 1: Update of Shop: out of range");
    EXPECT_NE(Lines()[1].find(R"("frames":70,)"), std::string::npos);
    EXPECT_NE(Lines()[1].find(R"("errors":1,)"), std::string::npos);
}

TEST_F(RunnerTest, AnErrorAtLaunchFailsTheFirstLine) {
    world.errors = 1;
    world.errorLines = {"Construct of Wallet: bad config"};
    ASSERT_EQ(Run("# nothing yet\nwait 1"), 1);
    EXPECT_EQ(Lines()[0], "t.play:2: wanted no engine error; there was 1: Construct of Wallet: bad config");
    EXPECT_EQ(world.frames, 0);
}

// The rectangle is x, y, width, height, so its centre is (20 + 60 / 2, 40 + 20 / 2) = (50, 50).
// Fingers 0 and 1 belong to the tap, 2 and 3 to the hold, which lasts 0.5 s or 30 frames.
TEST_F(RunnerTest, TapPressesTheTargetsCentreForAFrameThenLifts) {
    world.elements = {MakeElement(1, "Hud/Play", {20, 40, 60, 20}, true, "Play")};
    ASSERT_EQ(Run("tap \"Play\"\nhold Play 0.5\ndrag 0,0 1,0.5 0.05"), 0) << output.str();
    ASSERT_GE(world.fingers.size(), 4U);
    EXPECT_EQ(world.fingers[0].kind, Finger::Kind::Down);
    EXPECT_EQ(world.fingers[0].position, glm::vec2(50, 50));
    EXPECT_EQ(world.fingers[1].kind, Finger::Kind::Up);
    EXPECT_EQ(world.fingerFrames[1] - world.fingerFrames[0], 1);
    EXPECT_EQ(world.fingerFrames[3] - world.fingerFrames[2], 30);

    // Everything from index 4 on is the drag: 0.05 s is three frames, with one move in each. Its
    // end is given in fractions of the 100x200 screen, so 1,0.5 becomes (100, 100).
    const std::vector<Finger> drag(world.fingers.begin() + 4, world.fingers.end());
    ASSERT_EQ(drag.size(), 5U);  // down, three moves, up
    EXPECT_EQ(drag.front().position, glm::vec2(0, 0));
    EXPECT_EQ(drag[2].kind, Finger::Kind::Move);
    EXPECT_EQ(drag.back().kind, Finger::Kind::Up);
    EXPECT_EQ(drag.back().position, glm::vec2(100, 100));
}

// 0.1 s is six frames, which makes 2 + 6 * 2 + 2 = 16 entries. The two fingers take turns in the
// list, so the first pair holds the starting gap and the last pair, 14 and 15, the final one.
TEST_F(RunnerTest, PinchMovesTwoFingersApartByTheFactor) {
    ASSERT_EQ(Run("pinch 2 0.1"), 0) << output.str();
    const std::vector<Finger>& f = world.fingers;
    ASSERT_EQ(f.size(), 16U);  // two down, six moves each, two up
    EXPECT_EQ(f[0].id, 0);
    EXPECT_EQ(f[1].id, 1);
    const float before = f[1].position.x - f[0].position.x;
    const float after = f[15].position.x - f[14].position.x;
    EXPECT_FLOAT_EQ(after, 2 * before);
    EXPECT_EQ(f[15].kind, Finger::Kind::Up);
}

// A stored value stays out of the game's sight until a restart, so the same record check fails to
// hold before it and holds after it.
TEST_F(RunnerTest, StoreWaitsForTheNextRestart) {
    ASSERT_EQ(Run("store FirstPlay 0\nexpect not record FirstPlay\nrestart 0\nexpect record FirstPlay"), 0)
        << output.str();
    EXPECT_EQ(world.store.at("FirstPlay"), "0");
}

// The wallet is optional and starts out absent, which must end in a message and not a crash. Once
// it exists with 5, granting 100 gives the 105 that the script expects.
TEST_F(RunnerTest, GameFeaturesThatAreMissingFailClearly) {
    ASSERT_EQ(Run("grant resources/soft 100"), 1);
    EXPECT_EQ(Lines()[0], "t.play:1: the wallet is not available: the game has no wallet yet");
    world.wallet = std::map<std::string, double>{{"soft", 5}};
    ASSERT_EQ(Run("grant soft 100\nexpect wallet soft == 105"), 0) << output.str();
}

// Both commands raise the same system, so its level goes from 0 to 2. A name that the game lacks
// fails, and so does a command with no name.
TEST_F(RunnerTest, LevelUpRaisesANamedTransportSystemAndFailsOnAnUnknownOne) {
    world.transportLevels = {{"Truck_01", 0}};
    ASSERT_EQ(Run("levelup Truck_01\nlevelup Truck_01"), 0) << output.str();
    EXPECT_EQ(world.transportLevels.at("Truck_01"), 2);
    ASSERT_EQ(Run("levelup Truck_09"), 1);
    EXPECT_EQ(Lines()[0], "t.play:1: wanted a transport system Truck_09; there is none");
    EXPECT_EQ(Run("levelup"), 1);
}

// Three failures are kept apart: no field workers in the game, a word the script reader does not
// accept, and a request that the game turns down. Only the second is found before launch.
TEST_F(RunnerTest, HireAndTrainReachTheFieldWorkersAndFailWhenTheGameDoesNothing) {
    ASSERT_EQ(Run("hire gatherer"), 1);
    EXPECT_EQ(Lines()[0], "t.play:1: the field workers are not available: the game has no fields yet");
    ASSERT_EQ(Run("hire farmer"), 1);
    EXPECT_EQ(Lines()[0], "t.play:1: wanted gatherer or planter; there was farmer");
    EXPECT_EQ(launches, 0) << "a wrong word fails before the game launches";

    // Makes an empty list of workers' actions, which is enough for the game to count as having
    // fields.
    world.workers.emplace();
    ASSERT_EQ(Run("hire gatherer\ntrain planter"), 0) << output.str();
    const std::vector<std::pair<WorkerAction, WorkerKind>> done{{WorkerAction::Hire, WorkerKind::Gatherer},
                                                                {WorkerAction::Train, WorkerKind::Planter}};
    EXPECT_EQ(*world.workers, done);
    world.workersRefuse = true;
    ASSERT_EQ(Run("wait 1\nhire planter"), 1);
    EXPECT_EQ(Lines()[0].rfind("t.play:2: wanted to hire a planter; the game did not", 0), 0U) << Lines()[0];
}

// The first half offers a tap that never pays, so autoplay uses up its full second, 60 frames. The
// second half pays on the first lift and must end long before its 100 s limit.
TEST_F(RunnerTest, AutoplayTapsWhatThePlayerWouldAndFailsWhenTimeRunsOut) {
    world.elements = {MakeElement(9, "Hud/Collect", {0, 0, 20, 20}, true, "Collect")};
    world.moves = {Move{9, {}, 0}};
    world.wallet = std::map<std::string, double>{{"soft", 0}};
    ASSERT_EQ(Run("autoplay 1 until wallet soft > 0"), 1);
    EXPECT_EQ(Lines()[0], "t.play:1: wanted wallet soft > 0.0 within 1.0 s of autoplay; there was soft 0.0");
    EXPECT_GE(world.fingers.size(), 2U);
    EXPECT_EQ(world.fingers[0].position, glm::vec2(10, 10));
    EXPECT_EQ(world.frames, 60);

    // A fresh world is needed: the old one holds 60 frames and finished touches, and a last entry
    // of Up would make the callback pay before autoplay had tapped at all.
    world = FakeWorld{};
    world.elements = {MakeElement(9, "Hud/Collect", {0, 0, 20, 20}, true, "Collect")};
    world.moves = {Move{9, {}, 0}};
    world.wallet = std::map<std::string, double>{{"soft", 0}};
    world.onFrame = [](FakeWorld& s) {
        if (!s.fingers.empty() && s.fingers.back().kind == Finger::Kind::Up) {
            s.wallet->at("soft") = 1;
        }
    };
    ASSERT_EQ(Run("autoplay 100 until wallet soft > 0"), 0) << output.str();
    EXPECT_EQ(world.frames, 5);  // down, up, then 0.05 s with the finger lifted, so the next touch is no drag
}

TEST_F(RunnerTest, MonkeyRepeatsItsTouchesForASeedAndChangesWithIt) {
    // Plays the monkey with one seed in a new world and returns where its fingers were. Each call
    // rebuilds the same two buttons, so the seed is the only thing that differs between calls.
    auto touches = [&](std::uint64_t seed) {
        options.seed = seed;
        world = FakeWorld{};
        world.elements = {MakeElement(1, "Hud/A", {0, 0, 50, 50}, true),
                          MakeElement(2, "Hud/B", {50, 100, 50, 50}, true)};
        EXPECT_EQ(Run("monkey 20"), 0) << output.str();
        // 20 s are at least 1200 frames; the monkey may run a little over.
        EXPECT_GE(world.frames, 1200);
        std::vector<glm::vec2> points;
        for (const Finger& f : world.fingers) {
            points.push_back(f.position);
        }
        return points;
    };
    const std::vector<glm::vec2> first = touches(7);
    EXPECT_GT(first.size(), 20U);
    EXPECT_EQ(touches(7), first);
    EXPECT_NE(touches(8), first);
    // The two points are the centres of the buttons, for example 50 + 50 / 2 = 75 and 100 + 50 / 2
    // = 125 for Hud/B. Exact comparison works because a touch on a button goes to its centre.
    const auto onButtons = std::count_if(first.begin(), first.end(),
                                         [](glm::vec2 p) { return p == glm::vec2(25, 25) || p == glm::vec2(75, 125); });
    EXPECT_GT(onButtons * 2, static_cast<long>(first.size()) / 2) << "most touches go to live buttons";
}

}  // namespace
}  // namespace playtest
