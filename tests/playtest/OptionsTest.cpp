/*
 * Checks the command line's defaults, overrides and refusals, and then the checksum that
 * identifies a store's contents. Option tests go through Parse, which supplies the program name so
 * that each test lists only the arguments after it.
 */
#include "playtest/Options.h"

#include <gtest/gtest.h>

#include "playtest/Checksum.h"

namespace playtest {
namespace {

ParsedOptions Parse(std::vector<const char*> args) {
    // ParseOptions takes arguments in the form main gets them, with the program's name first, so
    // an empty list still passes one.
    args.insert(args.begin(), "playtest");
    return ParseOptions(static_cast<int>(args.size()), args.data());
}

TEST(OptionsTest, DefaultsAndEachOption) {
    const ParsedOptions defaults = Parse({"s.play"});
    // An assertion rather than an expectation: the lines below dereference the optional.
    ASSERT_TRUE(defaults.options);
    EXPECT_EQ(defaults.options->seed, 1U);
    EXPECT_EQ(defaults.options->fps, 60);
    EXPECT_EQ(defaults.options->size, glm::ivec2(540, 960));
    EXPECT_TRUE(defaults.options->saveDir.empty());
    EXPECT_EQ(defaults.options->locale, "C") << "number texts never depend on the machine's own locale";

    const ParsedOptions set =
        Parse({"--seed", "9", "--fps", "30", "--size", "320x480", "--save-dir", "d", "--locale", "de_DE.UTF-8", "-"});
    ASSERT_TRUE(set.options) << set.message;
    EXPECT_EQ(set.options->seed, 9U);
    EXPECT_EQ(set.options->fps, 30);
    EXPECT_EQ(set.options->size, glm::ivec2(320, 480));
    EXPECT_EQ(set.options->saveDir, "d");
    EXPECT_EQ(set.options->locale, "de_DE.UTF-8");
    // A lone dash is taken as the script, not as an unknown option.
    EXPECT_EQ(set.options->script, "-");
}

TEST(OptionsTest, RefusesBadValuesWithAMessage) {
    // The first case lacks a script; the others end with one, so the option before it is what gets
    // refused.
    for (std::vector<const char*> args : std::vector<std::vector<const char*>>{{},
                                                                               {"--size", "540", "s"},
                                                                               {"--size", "0x10", "s"},
                                                                               {"--fps", "0", "s"},
                                                                               {"--seed", "x", "s"},
                                                                               {"--frobnicate", "s"},
                                                                               {"--assets", "/no/such/folder", "s"}}) {
        const ParsedOptions parsed = Parse(args);
        EXPECT_FALSE(parsed.options);
        EXPECT_TRUE(parsed.failed);
        EXPECT_EQ(parsed.exitCode, 1);
        EXPECT_FALSE(parsed.message.empty());
    }
    EXPECT_EQ(ParseSize("12x34"), glm::ivec2(12, 34));
    // A third part is refused rather than ignored.
    EXPECT_FALSE(ParseSize("12x34x5"));
    EXPECT_FALSE(ParseSize("-1x5"));
}

TEST(ChecksumTest, DependsOnEntriesNotOnTheirOrder) {
    const std::string base = StoreChecksum({{"a", "1"}, {"b", "2"}});
    // Sixteen hexadecimal digits, the width of a 64-bit hash.
    EXPECT_EQ(base.size(), 16U);
    EXPECT_EQ(StoreChecksum({{"b", "2"}, {"a", "1"}}), base);
    EXPECT_NE(StoreChecksum({{"a", "1"}, {"b", "3"}}), base);
    // Both pairs join to "abc", so the boundary between key and value must count in the hash.
    EXPECT_NE(StoreChecksum({{"ab", "c"}}), StoreChecksum({{"a", "bc"}}));
    EXPECT_EQ(StoreChecksum({}), "cbf29ce484222325");  // FNV-1a's offset basis: nothing hashed
}

}  // namespace
}  // namespace playtest
