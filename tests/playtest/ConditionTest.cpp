/*
 * Checks the condition language of playtest scripts, from text to verdict. A line is parsed into a
 * condition, which can describe itself and is then evaluated against a session standing on a fake
 * world. The verdict says whether the condition holds and what was seen, the latter for reporting.
 * Tests may change the world between evaluations, since the session reads its present state. Bad
 * syntax throws ScriptError while parsing, and a missing feature or an unreadable record throws
 * Failure while evaluating.
 */
#include "playtest/Condition.h"

#include <gtest/gtest.h>

#include "FakeSession.h"

namespace playtest {
namespace {

using testing::FakeSession;
using testing::FakeWorld;
using testing::MakeElement;

// Wraps the text in an "expect" line so it passes through the real script reader, quoting
// included. The 1 skips the word "expect", so parsing begins at the condition itself. A
// ScriptError may come from either of the two calls.
Condition Parse(const std::string& text) {
    const Script script = ReadScript("expect " + text, "s");
    return ParseCondition(script.lines.at(0), 1);
}

TEST(ConditionTest, RejectsWhatIsNotACondition) {
    // Covers missing and surplus arguments, unknown words and operators, and values of the wrong
    // type. Quoting matters too: a text has to be quoted, while a service or a condition's own
    // word must be bare. A path into a record has to begin with a slash, so "a" fails where "/a"
    // would do.
    for (const char* text : {"",
                             "not",
                             "texts \"a\"",
                             "text",
                             "text \"a\" \"b\"",
                             "wallet soft",
                             "wallet soft => 3",
                             "wallet soft > x",
                             "record",
                             "record K /a ==",
                             "record K a == 1",
                             "record K /a ~ 1",
                             "event",
                             "sent",
                             "sent firebase",
                             "sent \"firebase\" \"a\"",
                             "sent mixpanel \"a\"",
                             "sent firebase \"a\" \"b\"",
                             "visible",
                             "\"text\" \"a\"",
                             "camera",
                             "camera zoom",
                             "camera zum == 1",
                             "camera zoom == x",
                             "scale \"A\" >",
                             "alpha \"A\" ~ 1",
                             "above @press",
                             "above @press \"Panel\" \"More\""}) {
        EXPECT_THROW(Parse(text), ScriptError) << text;
    }
}

TEST(ConditionTest, ReadsAndDescribesEachKind) {
    EXPECT_EQ(Parse("not text \"Play\"").Describe(), "not text \"Play\"");
    EXPECT_EQ(Parse("visible @finger").Describe(), "visible @finger");
    // Numbers are described from their parsed value rather than as typed: 1e3 becomes 1000.0 and 1
    // becomes 1.0. Strings get their quotes back.
    EXPECT_EQ(Parse("wallet resources/soft >= 1e3").Describe(), "wallet resources/soft >= 1000.0");
    EXPECT_EQ(Parse("record Slots /a/0 != \"x\"").Describe(), "record Slots /a/0 != \"x\"");
    EXPECT_EQ(Parse("event tutorial_done").Describe(), "event tutorial_done");
    EXPECT_EQ(Parse("not sent appsflyer \"af_revenue\"").Describe(), "not sent appsflyer \"af_revenue\"");
    EXPECT_EQ(Parse("camera zoom < 0.6").Describe(), "camera zoom < 0.6");
    EXPECT_EQ(Parse("scale \"Shop/Window\" >= 0.8").Describe(), "scale \"Shop/Window\" >= 0.8");
    EXPECT_EQ(Parse("not alpha \"Shop\" == 1").Describe(), "not alpha \"Shop\" == 1.0");
    EXPECT_EQ(Parse("above @press \"Panel\"").Describe(), "above @press \"Panel\"");
}

// A world object's point or an element's bottom edge above another element's top edge; off screen, nothing holds.
TEST(ConditionTest, TellsWhetherATargetStandsAboveAnother) {
    FakeWorld world;
    FakeSession session{world};
    // Y grows downwards, so above means a smaller y. The panel's top edge is at 120: the badge
    // ends at 90 + 20 = 110 and stands above it, while the title ends at 110 + 20 = 130 and does
    // not, although its top is higher than the panel's.
    world.elements.push_back(MakeElement(1, "Canvas/Panel", Rect{0, 120, 100, 80}, true));
    world.elements.push_back(MakeElement(2, "Canvas/Badge", Rect{10, 90, 20, 20}, true));
    world.elements.push_back(MakeElement(3, "Canvas/Title", Rect{10, 110, 20, 20}, false));
    struct Case {
        glm::vec2 press;
        const char* condition;
        bool holds;
    };
    for (const Case& c :
         {Case{{50, 60}, "above @press \"Panel\"", true}, Case{{50, 130}, "above @press \"Panel\"", false},
          Case{{50, 130}, "not above @press \"Panel\"", true}, Case{{50, 60}, "above \"Badge\" \"Panel\"", true},
          Case{{50, 60}, "above \"Title\" \"Panel\"", false}, Case{{50, 60}, "above @press \"Elsewhere\"", false},
          Case{{50, 260}, "above @press \"Panel\"", false}}) {
        // "@press" looks up this name, so the point is replaced for each case. The cases that name
        // elements do not use it.
        world.focusPoints["press"] = c.press;
        const Verdict verdict = Evaluate(session, Parse(c.condition));
        EXPECT_EQ(verdict.holds, c.holds) << c.condition << " with the press at " << c.press.y << ": " << verdict.seen;
    }
}

// An element holds inside only with every edge on the screen (100x200 here); its width counts in screen widths.
TEST(ConditionTest, TellsWhetherAnElementStandsWhollyOnScreen) {
    FakeWorld world;
    FakeSession session{world};
    // Fills the screen exactly, so touching an edge still counts as inside. The next element
    // reaches x = 60 + 50 = 110, past the width of 100, and the third starts 5 above the top.
    world.elements.push_back(MakeElement(1, "Canvas/Whole", Rect{0, 0, 100, 200}, true));
    world.elements.push_back(MakeElement(2, "Canvas/Right", Rect{60, 50, 50, 20}, true));
    world.elements.push_back(MakeElement(3, "Canvas/Top", Rect{10, -5, 20, 20}, true));
    // A missing element and a bare point both give false instead of an error, so "inside" needs an
    // element that exists.
    for (const auto& [condition, holds] : std::vector<std::pair<const char*, bool>>{{"inside \"Whole\"", true},
                                                                                    {"inside \"Right\"", false},
                                                                                    {"inside \"Top\"", false},
                                                                                    {"not inside \"Right\"", true},
                                                                                    {"inside \"Elsewhere\"", false},
                                                                                    {"inside 0.5,0.5", false}}) {
        EXPECT_EQ(Evaluate(session, Parse(condition)).holds, holds) << condition;
    }
    EXPECT_EQ(Parse("inside \"Right\"").Describe(), "inside \"Right\"");
    // 50 of 100 units is 0.5 of the screen. The element named Top is 20 wide, so 0.2, which falls
    // short of 0.25.
    EXPECT_TRUE(Evaluate(session, Parse("width \"Right\" == 0.5")).holds);
    EXPECT_FALSE(Evaluate(session, Parse("width \"Top\" >= 0.25")).holds);
    EXPECT_EQ(Parse("width \"Top\" > 0.2").Describe(), "width \"Top\" > 0.2");
}

TEST(ConditionTest, ComparesTheCameraZoomAndAnElementsScaleAndAlpha) {
    FakeWorld world;
    FakeSession session{world};
    // No zoom is set yet. The condition is simply false and the verdict says why, whereas a
    // missing wallet throws.
    EXPECT_FALSE(Evaluate(session, Parse("camera zoom <= 1")).holds);
    EXPECT_EQ(Evaluate(session, Parse("camera zoom <= 1")).seen, "no world camera");
    world.zoom = 0.5;
    EXPECT_TRUE(Evaluate(session, Parse("camera zoom == 0.5")).holds);
    EXPECT_FALSE(Evaluate(session, Parse("camera zoom > 0.5")).holds);

    Element window = MakeElement(1, "Canvas/Shop/Window", Rect{0, 0, 50, 50}, false);
    // The scale is tested with less-than only, because 0.9 has no exact binary form. The zoom of
    // 0.5 and the alpha of 0.25 do, so they can be compared for equality.
    window.scale = 0.9F;
    window.alpha = 0.25F;
    world.elements.push_back(window);
    EXPECT_TRUE(Evaluate(session, Parse("scale \"Shop/Window\" < 1")).holds);
    EXPECT_FALSE(Evaluate(session, Parse("scale \"Shop/Window\" < 0.8")).holds);
    EXPECT_TRUE(Evaluate(session, Parse("alpha \"Shop/Window\" == 0.25")).holds);
    EXPECT_EQ(Evaluate(session, Parse("alpha \"Shop/Window\" == 1")).seen, "Canvas/Shop/Window alpha 0.25");
    // An alpha of zero would satisfy this comparison, so a missing element must not be treated as
    // one with alpha 0.
    EXPECT_FALSE(Evaluate(session, Parse("alpha \"Elsewhere\" <= 1")).holds) << "nothing there: no look to compare";
}

TEST(ConditionTest, ComparesTheWalletAndNegates) {
    FakeWorld world;
    FakeSession session{world};
    world.wallet = std::map<std::string, double>{{"soft", 150}};
    struct Case {
        const char* text;
        bool holds;
    };
    for (const Case& c :
         {Case{"wallet soft == 150", true}, Case{"wallet soft != 150", false}, Case{"wallet soft < 150", false},
          Case{"wallet soft <= 150", true}, Case{"wallet soft > 149.5", true}, Case{"wallet soft >= 151", false},
          Case{"not wallet soft >= 151", true}}) {
        EXPECT_EQ(Evaluate(session, Parse(c.text)).holds, c.holds) << c.text;
    }
    // The verdict reports the actual balance instead of the expected one, so a failed line shows
    // how far off it was.
    EXPECT_EQ(Evaluate(session, Parse("wallet soft > 200")).seen, "soft 150.0");
}

TEST(ConditionTest, AMissingFeatureIsAFailureNotAFalse) {
    FakeWorld world;
    FakeSession session{world};
    // If a missing wallet just gave false, "not" would turn it into true and the script would pass
    // without having checked anything. Throwing keeps negation from hiding it.
    EXPECT_THROW(Evaluate(session, Parse("not wallet soft > 1")), Failure);
}

TEST(ConditionTest, LooksInsideRecords) {
    FakeWorld world;
    FakeSession session{world};
    world.store["Slots"] = R"({"count":3,"name":"cellar","on":true,"list":[{"id":"a"}]})";
    world.store["Broken"] = "{not json";
    struct Case {
        const char* text;
        bool holds;
    };
    // Comparisons respect JSON types: the number 3 is not equal to the string "3". The bare word
    // cellar is read as a string, and strings are ordered, so "cellar" < "dairy". Booleans can be
    // equal but not greater, which makes "/on > false" false. A path that leads nowhere, such as
    // /list/1/id, is false too.
    for (const Case& c : {Case{"record Slots", true}, Case{"record Nothing", false}, Case{"not record Nothing", true},
                          Case{"record Slots /count == 3", true}, Case{"record Slots /count > 2.5", true},
                          Case{"record Slots /count == \"3\"", false}, Case{"record Slots /name == cellar", true},
                          Case{"record Slots /name < \"dairy\"", true}, Case{"record Slots /on == true", true},
                          Case{"record Slots /on > false", false}, Case{"record Slots /list/0/id == \"a\"", true},
                          Case{"record Slots /list/1/id == \"a\"", false}, Case{"record Slots /list != null", true}}) {
        EXPECT_EQ(Evaluate(session, Parse(c.text)).holds, c.holds) << c.text;
    }
    // A missing path still gives a verdict that quotes the whole record, so the reader can see
    // what was there. A record that is not valid JSON throws instead, as the next check shows.
    EXPECT_EQ(Evaluate(session, Parse("record Slots /missing == 1")).seen,
              "nothing at /missing in " + world.store["Slots"]);
    EXPECT_THROW(Evaluate(session, Parse("record Broken /a == 1")), Failure);
}

TEST(ConditionTest, SeesTextsOnScreenAndEvents) {
    FakeWorld world;
    FakeSession session{world};
    // The second element sits at y = 500, below the 200-high screen, so its label must not be
    // found even though it matches.
    world.elements = {MakeElement(1, "Hud/Coins", {0, 0, 50, 20}, false, "1,250 coins"),
                      MakeElement(2, "Hud/Gone", {0, 500, 50, 20}, false, "Away")};
    world.events = {"start", "tutorial_step_1"};
    // Part of a label is enough: "250 coins" lies within "1,250 coins".
    EXPECT_TRUE(Evaluate(session, Parse("text \"250 coins\"")).holds);
    EXPECT_FALSE(Evaluate(session, Parse("text \"Away\"")).holds);
    EXPECT_TRUE(Evaluate(session, Parse("visible Coins")).holds);
    EXPECT_TRUE(Evaluate(session, Parse("visible \"Coins\"")).holds) << "a quoted target may name an object";
    // Matching is by case, so "Coins" is not in the label "1,250 coins", and the object's name
    // Coins is not consulted here as it is for "visible".
    EXPECT_FALSE(Evaluate(session, Parse("text \"Coins\"")).holds) << "but the text condition wants a label";
    EXPECT_TRUE(Evaluate(session, Parse("event tutorial_step_1")).holds);
    const Verdict missing = Evaluate(session, Parse("event tutorial_step_2"));
    EXPECT_FALSE(missing.holds);
    EXPECT_EQ(missing.seen, "last events start, tutorial_step_1");
}

// A line that one analytics service's stand-in wrote holds the text; the other services' lines do not count.
TEST(ConditionTest, SeesWhatAnAnalyticsServiceWasSent) {
    FakeWorld world;
    FakeSession session{world};
    // A service without any lines gives a plain false with an explanation, not a Failure, so "not
    // sent" holds for it.
    EXPECT_EQ(Evaluate(session, Parse("sent firebase \"prestige\"")).seen, "no line sent to firebase");
    world.analytics["firebase"] = {
        R"({"call":"LogEvent","name":"start"})",
        R"({"call":"LogEvent","name":"prestige","parameters":[{"name":"number","long":1}]})"};
    world.analytics["amplitude"] = {R"({"call":"LogEvent","name":"chest_open"})"};
    // Once the script's escapes are resolved, the search text is "name":"number","long":1 and is
    // looked for in the raw line. Key order and spacing therefore matter, and the text may span
    // several fields.
    const Verdict sent = Evaluate(session, Parse(R"(sent firebase "\"name\":\"number\",\"long\":1")"));
    EXPECT_TRUE(sent.holds);
    EXPECT_EQ(sent.seen, world.analytics["firebase"][1]);
    const Verdict elsewhere = Evaluate(session, Parse("sent firebase \"chest_open\""));
    EXPECT_FALSE(elsewhere.holds);
    // When nothing matches, the verdict counts the lines of the service asked about and quotes the
    // last. The chest_open line went to another service and changes neither.
    EXPECT_EQ(elsewhere.seen, "2 lines sent to firebase, the last " + world.analytics["firebase"][1]);
    EXPECT_TRUE(Evaluate(session, Parse("not sent gameanalytics \"chest_open\"")).holds);
}

}  // namespace
}  // namespace playtest
