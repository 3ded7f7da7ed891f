/*
 * Plays short scripts through RunPlay against a fake world and checks both the returned status and
 * the printed text. A test first fills the world and its hooks, then calls Run. The sessions made
 * for a play refer to the fixture's world, so what the hooks and restarts did can be read after
 * the play has ended. Nothing resets the world between two runs in one test, so a test that plays
 * twice puts back the counters its hooks depend on.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "FakeSession.h"
#include "playtest/Json.h"
#include "playtest/Runner.h"

namespace playtest {
namespace {

using testing::FakeSession;
using testing::FakeWorld;

/// The endurance commands played against a fake game whose launches a test can make go wrong.
class EnduranceCommandsTest : public ::testing::Test {
protected:
    // Returns the play's status: 0 when the script passed, 1 when a step failed. The output is
    // emptied first, so Printed sees the latest run only. The script is named t.play, which is the
    // name that failure messages carry.
    int Run(const std::string& text) {
        output.str({});
        const Launcher launch = [&]() -> std::unique_ptr<ISession> { return std::make_unique<FakeSession>(world); };
        return RunPlay(ReadScript(text, "t.play"), options, launch, output);
    }
    bool Printed(const std::string& part) const { return output.str().find(part) != std::string::npos; }

    PlayOptions options;
    FakeWorld world;
    std::ostringstream output;
};

// The replacement goes in as raw JSON text, so it may be a string such as "NaN" as well as a
// number. A minus sign belongs to its number, and digits inside a string stay as they are.
TEST(JsonNumbersReplacedTest, ReplacesEveryNumberAndNothingElse) {
    const struct {
        const char* record;
        const char* replacement;
        // Empty when the record holds no number or is not JSON: there is nothing to damage.
        std::optional<std::string> damaged;
    } cases[] = {
        {R"({"a":1,"b":[2.5,{"c":-3}],"d":"4","e":true})", "-999999",
         R"({"a":-999999,"b":[-999999,{"c":-999999}],"d":"4","e":true})"},
        {"12", R"("NaN")", R"("NaN")"},
        {R"({"a":"text","b":null})", "1e300", std::nullopt},
        {"not json", "1", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonNumbersReplaced(c.record, c.replacement), c.damaged) << c.record;
    }
}

TEST_F(EnduranceCommandsTest, DamageRelaunchesOnEachRecordDamagedEachWayAndPutsTheSaveBack) {
    world.store = {{"a", R"({"n":3,"s":"x"})"}, {"b", "7"}, {"c", R"({"s":"only text"})"}};
    int launches = 0;
    world.onLaunch = [&](FakeWorld&) { ++launches; };
    ASSERT_EQ(Run("damage all 0"), 0) << output.str();
    // a and b five ways each; c holds no number, so only garbage and {}; the plain relaunch first and the one that
    // puts the save back at the end.
    EXPECT_TRUE(Printed("damage: 3 records, 12 damaged launches, 0 failed")) << output.str();
    // The summary counts 5 + 5 + 2 = 12 damaged launches; with the plain one and the restoring one
    // the hook runs 14 times. The hook runs in Restart, not when a session is made.
    EXPECT_EQ(launches, 14);
    // Comparing the whole map also catches a record left behind, not only a changed one.
    EXPECT_EQ(world.store, (std::map<std::string, std::string>{
                               {"a", R"({"n":3,"s":"x"})"}, {"b", "7"}, {"c", R"({"s":"only text"})"}}));
}

TEST_F(EnduranceCommandsTest, DamageNamesEachRecordThatStopsTheGameOrTouchesAnother) {
    world.store = {{"a", R"({"n":3})"}, {"b", "7"}, {"clock", "0"}};
    int launches = 0;
    world.onLaunch = [&](FakeWorld& w) {
        // The count also overwrites a damaged clock, so the clock's own five launches pass.
        w.store["clock"] = std::to_string(++launches);  // changes at every launch: not checked
        // Replacing the number keeps this prefix, so only garbage and {} set off the loss of b.
        if (!w.store["a"].starts_with(R"({"n")")) {
            w.store.erase("b");  // a damaged a takes b with it
        }
        // The contains check comes first because indexing would bring an erased b back as an empty
        // record.
        if (w.store.contains("b") && w.store["b"] == "{}") {
            w.AddError("b cannot be read");
        }
    };
    ASSERT_EQ(Run("damage all 0"), 1);
    EXPECT_TRUE(Printed("damage a garbage: wanted the other records untouched; 1 were not: b (gone)")) << output.str();
    EXPECT_TRUE(Printed("damage a empty: wanted the other records untouched")) << output.str();
    EXPECT_TRUE(Printed("damage b empty: wanted no engine error; there was 1: b cannot be read")) << output.str();
    EXPECT_FALSE(Printed("damage a negative")) << output.str();
    // Three records with a number each make 3 x 5 = 15 launches. The failures are a garbage, a
    // empty and b empty.
    EXPECT_TRUE(Printed("damage: 3 records, 15 damaged launches, 3 failed")) << output.str();
    EXPECT_TRUE(Printed("t.play:1: wanted every damaged record to leave the game playing; 3 of 15 did not"))
        << output.str();

    // A record named after `except` may move others: only its start and play are checked.
    world.store = {{"a", R"({"n":3})"}, {"b", "7"}, {"clock", "0"}};
    // The hook holds this counter by reference, so the clock record starts again from 1.
    launches = 0;
    world.errors = 0;
    // Still 1: exempting a does not excuse the engine error that an empty b raises.
    ASSERT_EQ(Run("damage all 0 except a*"), 1);
    EXPECT_FALSE(Printed("damage a garbage")) << output.str();
    EXPECT_TRUE(Printed("damage b empty")) << output.str();
}

TEST_F(EnduranceCommandsTest, AWatchedSaveFailsAtTheFirstFrameThatLeavesARecordUnsaved) {
    world.onFrame = [](FakeWorld& w) {
        // The frame count is raised before the hook runs, so this matches exactly one frame of the
        // run.
        if (w.frames == 30) {
            w.unsaved = {"wallet"};
        }
    };
    ASSERT_EQ(Run("watch saved\nwait 1"), 1);
    EXPECT_TRUE(Printed("at the end of frame 30; 1 differed: wallet")) << output.str();

    // Without this the count would already be at 30 or beyond, the hook would report nothing
    // unsaved, and the second run would pass even if the watch were still on.
    world.frames = 0;
    EXPECT_EQ(Run("watch saved\nwatch off\nwait 1"), 0) << output.str();
}

TEST_F(EnduranceCommandsTest, CarryOnWantsTheWalletToRiseAndToFall) {
    world.wallet = std::map<std::string, double>{{"resources/soft", 10}};
    bool buys = true;
    // The wallet climbs from 10 to 59 in 49 frames, drops to 39 at frame 50, then climbs again:
    // one fall among the rises.
    world.onFrame = [&](FakeWorld& w) { (*w.wallet)["resources/soft"] += w.frames == 50 && buys ? -20 : 1; };
    EXPECT_EQ(Run("carry-on 2"), 0) << output.str();

    buys = false;
    // Frame 50 comes round again, so the missing purchase is the only difference from the first
    // run.
    world.frames = 0;
    ASSERT_EQ(Run("carry-on 2"), 1);
    EXPECT_TRUE(Printed("wanted autoplay to earn and to buy within 2.0 s; the wallet's resources/soft never fell"))
        << output.str();
}

// A manual order must leave with an order_complete event; an automatic one need only leave. The
// hook ends the order at frame 30, which falls inside the two seconds of orders-done, or inside
// the wait that precedes it in the last two cases.
TEST_F(EnduranceCommandsTest, OrdersDoneWantsEachManualOrderTakenNotOnlyGone) {
    const std::string loading = R"({"Offers":[{"Status":1,"Key":"resources/barrel_aged"}]})";
    const std::string idle = R"({"Offers":[{"Status":0,"Key":"resources/barrel_aged"}]})";
    const struct {
        const char* script;
        const char* key;
        bool taken;  // the record leaves with its reward taken, or only leaves (dropped as damaged)
        // Also decides the wanted status: a text that starts with orders-done means success, any
        // other text a failure.
        const char* printed;
    } cases[] = {
        {"orders-done 2", "orders/manual-order", true, "orders-done 1 "},
        {"orders-done 2", "orders/manual-order", false, "completed, their rewards taken; 0 were taken within 2.0 s"},
        {"orders-done 2", "orders/auto-order", false, "orders-done 1 "},
        // Kept at the launch and gone before the command: still waited for, and a drop still fails.
        {"holdings keep\nwait 1\norders-done 2", "orders/manual-order", false, "0 were taken within 2.0 s"},
        {"holdings keep\nwait 1\norders-done 2", "orders/manual-order", true, "orders-done 1 "},
    };
    for (const auto& c : cases) {
        // Clears frames, events and the hook of the previous case, so the store and the hook must
        // be set after it.
        world = FakeWorld{};
        world.store = {{c.key, loading}};
        world.onFrame = [&](FakeWorld& w) {
            if (w.frames == 30) {
                w.store[c.key] = idle;
                if (c.taken) {
                    w.events.push_back("order_complete");
                }
            }
        };
        const int status = Run(c.script);
        EXPECT_EQ(status, std::string(c.printed).starts_with("orders-done") ? 0 : 1) << c.script << output.str();
        EXPECT_TRUE(Printed(c.printed)) << c.script << " " << c.key << ": " << output.str();
    }
}

TEST_F(EnduranceCommandsTest, MarkPrintsTheGameTime) {
    // The 1.5 seconds are counted in frames stepped, so the printed time does not vary with the
    // machine's speed.
    ASSERT_EQ(Run("wait 1.5\nmark half"), 0) << output.str();
    EXPECT_TRUE(Printed("mark half 1.5\n")) << output.str();
}

}  // namespace
}  // namespace playtest
