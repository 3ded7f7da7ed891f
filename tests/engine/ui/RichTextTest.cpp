/*
 * Checks the colour markup first as plain string functions and then as drawn text. The first group
 * parses, counts, reveals and formats without a scene. The TextTest group lays a label out in a
 * box 100 units wide and inspects the text commands, one for each stretch of a line in one colour.
 * Those commands are in pixels, so expected distances in units are multiplied by the screen scale.
 */
#include <string>
#include <utility>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Describe.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine::ui::test {
namespace {

TEST(RichText, SplitsColourTagsIntoRunsAndNests) {
    const auto runs = ParseRichText("Sell <color=#FF0000>red <color=#00FF0080>green</color> wine</color>!");
    // The check stops the test on a mismatch, since the lines below index the runs directly.
    // Closing the inner tag must bring the outer red back for " wine", and closing the outer one
    // returns to no colour.
    ASSERT_EQ(runs.size(), 5U);
    EXPECT_EQ(runs[0].text, "Sell ");
    EXPECT_FALSE(runs[0].colour);
    EXPECT_EQ(runs[1].text, "red ");
    EXPECT_EQ(*runs[1].colour, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(runs[2].text, "green");
    EXPECT_NEAR(runs[2].colour->w, 128.0F / 255.0F, 1e-6);
    EXPECT_EQ(runs[3].text, " wine");
    EXPECT_EQ(*runs[3].colour, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(runs[4].text, "!");
}

TEST(RichText, WhatIsNotAPairedColourTagIsShownAsWritten) {
    // Each string has to come back as a single run with its brackets intact. That covers a tag of
    // another kind, a close without an open, an open without a close, and colours that are not
    // hexadecimal digits.
    for (const char* literal : {"a < b", "<b>bold</b>", "x</color>y", "<color=#FF0000>open", "<color=red>z</color>",
                                "<color=#GG0000>z</color>"}) {
        const auto runs = ParseRichText(literal);
        ASSERT_EQ(runs.size(), 1U) << literal;
        EXPECT_EQ(runs[0].text, literal);
        EXPECT_FALSE(runs[0].colour) << literal;
        // The visible count must agree with what is shown: brackets that stay on screen count as
        // characters, otherwise a reveal would end too early.
        EXPECT_EQ(CountVisibleCharacters(literal), CountCodePoints(literal)) << literal;
    }
    const auto quoted = ParseRichText("<color=\"#00FF00\">ok</color>");
    ASSERT_EQ(quoted.size(), 1U);
    EXPECT_EQ(quoted[0].text, "ok");
}

TEST(RichText, RevealCountsCharactersAndKeepsTagsWhole) {
    const std::string markup = "Hé <color=#FF0000>vin</color> rouge";
    // Three characters before the tag, three inside and six after it make 12. The accented letter
    // counts once although it takes two bytes in UTF-8.
    EXPECT_EQ(CountVisibleCharacters(markup), 12);
    struct Case {
        int visible;
        const char* shown;
    };
    // A cut inside the tag still closes it, and one before the tag leaves the tag out altogether.
    // A count past the end and a negative one both give the whole text.
    for (const Case& c :
         {Case{0, ""}, Case{2, "Hé"}, Case{4, "Hé <color=#FF0000>v</color>"}, Case{6, "Hé <color=#FF0000>vin</color>"},
          Case{8, "Hé <color=#FF0000>vin</color> r"}, Case{12, "Hé <color=#FF0000>vin</color> rouge"},
          Case{99, "Hé <color=#FF0000>vin</color> rouge"}, Case{-1, "Hé <color=#FF0000>vin</color> rouge"}}) {
        const std::string shown = RevealRichText(markup, c.visible);
        EXPECT_EQ(shown, c.shown) << c.visible;
        // Works out the expected count for each case: 99 is capped at 12, while -1 is first raised
        // to 0 and then has 12 added, as a negative count means everything.
        EXPECT_EQ(CountVisibleCharacters(shown), std::min(std::max(c.visible, 0), 12) + (c.visible < 0 ? 12 : 0));
    }
}

TEST(RichText, ColoursParseAndFormat) {
    EXPECT_EQ(*ParseColour("#4A2438"), Rgb(0x4A2438));
    // Half opacity is 127.5 of 255 and is written as 80 in hexadecimal, which is 128. The result
    // carries no leading hash sign.
    EXPECT_EQ(FormatColour(Rgb(0x4A2438, 0.5F)), "4A243880");
    EXPECT_FALSE(ParseColour("4A243"));
    EXPECT_FALSE(ParseColour("#4A24ZZ"));
}

class TextTest : public UiTest {
protected:
    SceneObject& canvas = MakeCanvas();
    RectTransform& box = MakeRect(canvas, "Label", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 200});
    Text& text = box.Object().AddComponent<Text>();

    // Runs a frame and copies out the text commands in drawing order. Because they are copies, a
    // test can keep one result and compare it with that of a later frame.
    std::vector<TextCommand> Drawn() {
        Frame();
        std::vector<TextCommand> drawn;
        for (const auto& command : ui.GetDrawList().commands) {
            if (const auto* t = std::get_if<TextCommand>(&command.what)) {
                drawn.push_back(*t);
            }
        }
        return drawn;
    }
};

TEST_F(TextTest, WrapsAtWordsAndColoursRunsInPlace) {
    // Fixed metrics: size 20 advances 10 units a character, 24 between lines; 100 units hold 10 characters.
    text.SetFontSize(20);
    text.SetAlignment(Alignment::UpperLeft);
    text.SetColour(Rgb(0x6B4234));
    text.SetText("grapes and <color=#FF0000>barrels</color> x");
    const auto drawn = Drawn();
    // "grapes and" is exactly 10 characters and still fits in the 100 units. The second line
    // splits in two where the colour ends, and the blank after "barrels" belongs to the uncoloured
    // piece.
    ASSERT_EQ(drawn.size(), 3U);
    EXPECT_EQ(drawn[0].text, "grapes and");  // the space at the break is dropped
    EXPECT_EQ(drawn[0].colour, Rgb(0x6B4234));
    EXPECT_EQ(drawn[1].text, "barrels");
    EXPECT_EQ(drawn[1].colour, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(drawn[2].text, " x");
    const float scale = 540.0F / 720.0F;
    EXPECT_NEAR(drawn[1].origin.x, 0, 1e-3);           // second line starts at the left
    EXPECT_NEAR(drawn[2].origin.x, 70 * scale, 1e-3);  // after "barrels" on the same line
    EXPECT_NEAR(drawn[1].origin.y - drawn[0].origin.y, 24 * scale, 1e-3);
    EXPECT_NEAR(drawn[0].size, 20 * scale, 1e-4);
}

TEST_F(TextTest, ThePiecesOfALineGoOnFromOneAnotherAndKeepTheBlanksBetweenColours) {
    text.SetFontSize(20);
    text.SetAlignment(Alignment::UpperLeft);
    text.SetText("a <color=#FF0000>b</color> <color=#00FF00>c</color> \nd");
    const auto drawn = Drawn();
    std::vector<std::pair<std::string, bool>> pieces;
    for (const TextCommand& command : drawn) {
        // The flag is false for the first piece of each line and true for the ones that continue
        // it, so "d" after the line break starts afresh.
        pieces.emplace_back(command.text, command.follows);
    }
    // The blank between the two colours is drawn, as "c" goes on from where it ends; a line's last blanks are not.
    const std::vector<std::pair<std::string, bool>> expected{
        {"a ", false}, {"b", true}, {" ", true}, {"c", true}, {"d", false}};
    EXPECT_EQ(pieces, expected);
}

TEST_F(TextTest, VisibleCharactersRevealWithoutMovingWords) {
    text.SetFontSize(20);
    // Centring makes a shift visible: the five characters are 50 units wide and start at 25, while
    // a line laid out from four characters would start at 30. The equal origins show that hidden
    // characters still take up their room.
    text.SetAlignment(Alignment::MiddleCenter);
    text.SetText("ab <color=#00FF00>cd</color>");
    const auto whole = Drawn();
    text.SetVisibleCharacters(4);
    const auto part = Drawn();
    ASSERT_EQ(whole.size(), 2U);
    ASSERT_EQ(part.size(), 2U);
    EXPECT_EQ(part[1].text, "c");
    EXPECT_EQ(part[1].origin, whole[1].origin);
    EXPECT_EQ(part[0].origin, whole[0].origin);
    text.SetVisibleCharacters(0);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(TextTest, TruncateDropsLinesThatDoNotFit) {
    // Three lines of 24 need 72 units. By default they are drawn past the 50-unit box, while
    // truncating keeps the two that fit in 48.
    box.SetSizeDelta({100, 50});
    text.SetFontSize(20);
    text.SetText("one\ntwo\nthree");
    EXPECT_EQ(Drawn().size(), 3U);
    text.SetOverflow(VerticalOverflow::Truncate);
    text.SetAlignment(Alignment::UpperLeft);
    EXPECT_EQ(Drawn().size(), 2U);
}

}  // namespace
}  // namespace engine::ui::test
