/*
 * Checks how ReadScript cuts text into numbered lines of tokens, keeps the raw remainder of a line
 * for JSON and reports an unclosed quote.
 */
#include "playtest/Script.h"

#include <gtest/gtest.h>

namespace playtest {
namespace {

TEST(ScriptTest, ReadsWordsQuotesAndCommentsWithTheirLineNumbers) {
    const Script script = ReadScript(
        "# a comment line\n"
        "\n"
        "tap \"Buy # now\"   # the button\n"
        "expect text \"say \\\"hi\\\" \\\\ ok\"\n"
        "  wait 3\r\n",
        "s.play");
    ASSERT_EQ(script.lines.size(), 3U);
    EXPECT_EQ(script.name, "s.play");

    const ScriptLine& tap = script.lines[0];
    EXPECT_EQ(tap.number, 3);
    ASSERT_EQ(tap.tokens.size(), 2U);
    EXPECT_EQ(tap.tokens[1].text, "Buy # now");
    EXPECT_TRUE(tap.tokens[1].quoted);
    EXPECT_FALSE(tap.tokens[0].quoted);

    EXPECT_EQ(script.lines[1].tokens[2].text, "say \"hi\" \\ ok");
    EXPECT_EQ(script.lines[2].number, 5);
    EXPECT_EQ(script.lines[2].tokens[1].text, "3");
}

// Spaces and the quoted # survive, while the trailing comment and the blanks before it go. An
// index past the last token gives an empty string.
TEST(ScriptTest, KeepsTheRestOfALineVerbatimForJson) {
    const Script script = ReadScript("store Key {\"a\": \"x # y\", \"b\": [1, 2]}  # set up\n", "s");
    ASSERT_EQ(script.lines.size(), 1U);
    EXPECT_EQ(script.lines[0].RestFrom(2), "{\"a\": \"x # y\", \"b\": [1, 2]}");
    EXPECT_EQ(script.lines[0].RestFrom(9), "");
}

// The second script opens its quote inside JSON, which must be noticed too.
TEST(ScriptTest, AnUnclosedQuoteNamesItsLine) {
    for (const char* text : {"wait 1\ntap \"Buy\n", "wait 1\nstore K {\"a\n"}) {
        try {
            ReadScript(text, "s");
            ADD_FAILURE() << text;
        } catch (const ScriptError& error) {
            EXPECT_EQ(error.Line(), 2) << text;
        }
    }
}

}  // namespace
}  // namespace playtest
