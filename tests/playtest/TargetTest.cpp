/*
 * Checks the two steps from a word in a script to a place on screen: ParseTarget decides what kind
 * of target the word is, and Reach finds it among the elements of a fake world. Reach either
 * returns a point, with the element if there is one, or throws a Failure whose text says what was
 * wanted and what was there. The tests add elements to the world after the session is built, and
 * the session sees them.
 */
#include "playtest/Target.h"

#include <gtest/gtest.h>

#include "FakeSession.h"

namespace playtest {
namespace {

using testing::FakeSession;
using testing::FakeWorld;
using testing::MakeElement;

Token Word(std::string text, bool quoted = false) { return Token{std::move(text), quoted, 0}; }

// Quotes decide before the shape does: 0.5,0.5 in quotes is a text, without them a point. Only two
// numbers make a point, so 1,2,3 is an object name. The @ is taken off the focus key.
TEST(TargetTest, ReadsEachKindOfTarget) {
    struct Case {
        Token token;
        Target::Kind kind;
        std::string text;
    };
    const std::vector<Case> cases{
        {Word("Play", true), Target::Kind::Text, "Play"},
        {Word("0.5,0.5", true), Target::Kind::Text, "0.5,0.5"},
        {Word("@tutorial-finger"), Target::Kind::Focus, "tutorial-finger"},
        {Word("0.25,1"), Target::Kind::Point, "0.25,1"},
        {Word("Canvas/Shop/Buy"), Target::Kind::Object, "Canvas/Shop/Buy"},
        {Word("Buy"), Target::Kind::Object, "Buy"},
        {Word("1,2,3"), Target::Kind::Object, "1,2,3"},
    };
    for (const Case& c : cases) {
        const Target target = ParseTarget(c.token, 1);
        EXPECT_EQ(target.kind, c.kind) << c.token.text;
        EXPECT_EQ(target.text, c.text) << c.token.text;
    }
    EXPECT_EQ(ParseTarget(Word("0.25,1"), 1).fraction, glm::vec2(0.25F, 1.0F));
    // A target with nothing to look for is an error in the script, whether it is empty quotes or a
    // bare @.
    EXPECT_THROW(ParseTarget(Word("", true), 1), ScriptError);
    EXPECT_THROW(ParseTarget(Word("@"), 1), ScriptError);
}

class ReachTest : public ::testing::Test {
protected:
    // Sets up a 100x200 screen on which later elements lie in front of earlier ones. The last
    // argument is the parent's id, so the label (3) sits in the button (2). Canvas/Below starts on
    // screen, but its centre is at 190 + 40 / 2 = 210, past the edge at 200.
    ReachTest() {
        world.elements = {
            MakeElement(1, "Canvas", {0, 0, 100, 200}, false),
            MakeElement(2, "Canvas/Shop/Buy", {10, 10, 40, 20}, true, "", 1),
            MakeElement(3, "Canvas/Shop/Buy/Label", {10, 10, 40, 20}, false, "Buy now", 2),
            MakeElement(4, "Canvas/MyShop/Buy", {10, 100, 40, 20}, true, "", 1),
            MakeElement(5, "Canvas/Below", {10, 190, 40, 40}, true, "Below", 1),
            MakeElement(6, "Canvas/Hidden", {10, 300, 40, 20}, true, "Hidden", 1),
        };
    }
    Located Reach(std::string text, bool quoted = false) {
        // The namespace has to be spelled out, as this method hides the function of the same name.
        return playtest::Reach(session, ParseTarget(Word(std::move(text), quoted), 1));
    }
    // Returns the failure's message, or "reached" when nothing was thrown, so one comparison can
    // tell whether a target failed.
    std::string Failed(std::string text, bool quoted = false) {
        try {
            Reach(std::move(text), quoted);
        } catch (const Failure& failure) {
            return failure.what();
        }
        return "reached";
    }
    // Must be declared before the session, which is built from it.
    FakeWorld world;
    FakeSession session{world};
};

// The label's centre is (10 + 40 / 2, 10 + 20 / 2) = (30, 20).
TEST_F(ReachTest, ATextInsideAButtonIsReachedAtItsCentre) {
    const Located found = Reach("Buy", true);  // contains, as no label is exactly "Buy"
    EXPECT_EQ(found.element->id, 3);
    EXPECT_EQ(found.point, glm::vec2(30, 20));
}

// Shop/Buy must not match Canvas/MyShop/Buy although the characters fit, and hop/Buy must match
// nothing: a path is compared name by name.
TEST_F(ReachTest, APathMatchesWholeNamesFromTheEnd) {
    EXPECT_EQ(Reach("Shop/Buy").element->id, 2);
    EXPECT_EQ(Reach("MyShop/Buy").element->id, 4);
    EXPECT_EQ(Reach("Canvas/Shop/Buy").element->id, 2);
    EXPECT_EQ(Reach("Buy").element->id, 4);  // by name, the frontmost
    EXPECT_NE(Failed("hop/Buy"), "reached");
}

// A quoted word is looked up as text first and as an object name after that, which lets a script
// write names with spaces. Removing element 9 takes the only matching text away, so the same
// target then finds the canvas, 7.
TEST_F(ReachTest, AQuotedTargetWithoutSuchTextNamesAnObject) {
    world.elements.push_back(MakeElement(7, "Main Canvas", {0, 0, 100, 200}, false));
    world.elements.push_back(MakeElement(8, "Main Canvas/Shop", {50, 150, 20, 20}, true, "", 7));
    world.elements.push_back(MakeElement(9, "Main Canvas/Shop/Label", {50, 150, 20, 20}, false, "Main Canvas", 8));
    EXPECT_EQ(Reach("Main Canvas", true).element->id, 9) << "text first";
    world.elements.pop_back();
    EXPECT_EQ(Reach("Main Canvas", true).element->id, 7);
    EXPECT_EQ(Reach("Main Canvas/Shop", true).element->id, 8);
    EXPECT_NE(Failed("Main", true), "reached") << "a name must be whole";
}

TEST_F(ReachTest, AFocusKeyNamesAnElement) {
    world.focus["finger"] = 4;
    EXPECT_EQ(Reach("@finger").element->id, 4);
    EXPECT_NE(Failed("@elsewhere").find("nothing under that key"), std::string::npos);
}

// The shade covers y from 0 to 50 and is added last, so it lies over the label's centre at (30,
// 20).
TEST_F(ReachTest, FailsWhenCoveredOffScreenOrMissing) {
    world.elements.push_back(MakeElement(7, "Popup/Shade", {0, 0, 100, 50}, true, "", 0));
    EXPECT_EQ(Failed("Buy now", true), "wanted \"Buy now\" uncovered; there was Popup/Shade over it");

    EXPECT_NE(Failed("Hidden").find("Canvas/Hidden off screen"), std::string::npos);
    EXPECT_NE(Failed("Below", true).find("off the 100x200 screen"), std::string::npos);  // centre below the edge
    // 1.5 of the width is x = 150 on a screen 100 wide.
    EXPECT_NE(Failed("1.5,0.5").find("off the 100x200 screen"), std::string::npos);

    const std::string missing = Failed("Sell", true);
    EXPECT_NE(missing.find("wanted \"Sell\" on screen"), std::string::npos) << missing;
    EXPECT_NE(missing.find("\"Buy now\""), std::string::npos) << missing;
    EXPECT_EQ(missing.find("\"Hidden\""), std::string::npos) << "off-screen texts are not offered: " << missing;
}

// The shade fills the screen, yet the point is reached: 0.5 * 100 and 0.25 * 200 give (50, 50). No
// element comes with it.
TEST_F(ReachTest, APointIsNeverCovered) {
    world.elements.push_back(MakeElement(7, "Popup/Shade", {0, 0, 100, 200}, true, "", 0));
    const Located point = Reach("0.5,0.25");
    EXPECT_EQ(point.point, glm::vec2(50, 50));
    EXPECT_FALSE(point.element);
}

}  // namespace
}  // namespace playtest
