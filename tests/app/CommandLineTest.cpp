/*
 * Feeds argument lists to the command line parser as a program's main function would and checks
 * the values that land in the run options, or the exit code and printed text when the program
 * should end. Parse gives no value when the program may go on and an exit code when it must stop.
 */
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

/// One program's parser with the shared options and one of its own.
struct Program {
    CLI::App cli{"test program", "vendange-test"};
    app::RunOptions run;
    // Members are initialised in the order they are declared, so cli and run must stay above
    // commandLine, which is built from them.
    app::CommandLine commandLine{cli, run, {.saveDir = "s", .assets = "a", .frames = "f", .offscreen = "o"}};
    std::string own;

    Program() { cli.add_option("--own", own, "the program's own"); }

    // The first argument is the program's name, as main receives it. The pointers in argv lead
    // into the strings of args, so args must not grow or change once they are collected.
    std::optional<int> Parse(std::vector<std::string> args) {
        args.insert(args.begin(), "vendange-test");
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        return commandLine.Parse(static_cast<int>(argv.size()), argv.data());
    }
};

TEST(CommandLine, SharedAndOwnOptionsReachTheRun) {
    Program program;
    EXPECT_EQ(program.Parse({"--save-dir", "saves", "--assets", "content", "--seed", "7", "--frames", "30",
                             "--offscreen", "--own", "x"}),
              std::nullopt);
    EXPECT_EQ(program.run.game.saveDir, "saves");
    EXPECT_EQ(program.run.game.assets, "content");
    EXPECT_EQ(program.run.game.seed, 7U);
    EXPECT_EQ(program.run.frames, 30);
    EXPECT_TRUE(program.run.offscreen);
    EXPECT_EQ(program.own, "x");
}

TEST(CommandLine, WithoutFramesTheRunHasNoEnd) {
    Program program;
    EXPECT_EQ(program.Parse({}), std::nullopt);
    EXPECT_EQ(program.run.frames, std::nullopt);
    EXPECT_FALSE(program.run.offscreen);
}

// A wrong argument ends the program with 2; help and the version end it with 0.
TEST(CommandLine, WrongArgumentsHelpAndVersionEndTheProgram) {
    const std::vector<std::pair<std::vector<std::string>, int>> cases = {
        {{"--offscreen"}, 2},     // drawing off screen needs a frame count
        {{"--frames", "0"}, 2},   // at least one frame
        {{"--seed", "many"}, 2},  // not a number
        {{"--unknown"}, 2},       // not an option
        {{"--help"}, 0},         {{"--version"}, 0},
    };
    for (const auto& [args, code] : cases) {
        // A new program for each case, so that values parsed in one cannot reach the next.
        Program program;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const std::optional<int> exit = program.Parse(args);
        // Both captures end before the first assertion, so a failure message is printed and not
        // swallowed.
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(exit.has_value()) << args.front();
        EXPECT_EQ(*exit, code) << args.front();
        if (code == 2) {
            // Searching backwards from position 0 can match at the very start alone, so this asks
            // whether the message begins with the program's name.
            EXPECT_EQ(err.rfind("vendange-test: ", 0), 0U) << err;
            EXPECT_NE(err.find("(see --help)"), std::string::npos) << err;
        }
        if (args.front() == "--version") {
            EXPECT_EQ(out, "vendange-test " VENDANGE_VERSION "\n");
        }
    }
}

}  // namespace
