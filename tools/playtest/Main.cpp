// The play-script tool's entry point: reads the options and the script, plays it, and cleans up a save folder of
// its own making.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <system_error>

#include <fmt/format.h>
#include <fmt/ostream.h>

#include "engine/assets/FileBytes.h"
#include "playtest/Checksum.h"
#include "playtest/Launch.h"
#include "playtest/Options.h"
#include "playtest/Runner.h"
#include "playtest/Script.h"

namespace {

namespace fs = std::filesystem;

// The project's assets, found from the tool's own place in the build (build/<preset>/playtest).
fs::path DefaultAssets() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path("assets") : self.parent_path().parent_path().parent_path() / "assets";
}

fs::path FreshFolder() {
    std::string pattern = (fs::temp_directory_path() / "playtest-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a temporary save folder");
    }
    return pattern;
}

// The summary of a play that never began: nothing stepped, an empty save.
std::string NoPlay() {
    playtest::Summary summary;
    summary.saveChecksum = playtest::StoreChecksum({});
    return playtest::SummaryLine(summary);
}

int Fail(const std::string& where, const std::string& what) {
    fmt::print(std::cout, "{}: {}\n{}\n", where, what, NoPlay());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    playtest::ParsedOptions parsed = playtest::ParseOptions(argc, argv);
    if (!parsed.options) {
        std::cerr << parsed.message;
        if (parsed.failed) {
            fmt::print(std::cout, "{}\n", NoPlay());
        } else {
            std::cout << std::flush;
        }
        return parsed.exitCode;
    }
    playtest::PlayOptions options = *parsed.options;

    std::string text;
    if (options.script == "-") {
        std::stringstream input;
        input << std::cin.rdbuf();
        text = input.str();
    } else {
        try {
            text = engine::ReadFileBytes(options.script);
        } catch (const engine::FileError& error) {
            return Fail(options.script,
                        error.Opened() ? error.what() : "wanted a script to read; there was no such file");
        }
    }
    playtest::Script script;
    try {
        script = playtest::ReadScript(text, options.script);
    } catch (const playtest::ScriptError& error) {
        return Fail(fmt::format("{}:{}", options.script, error.Line()), error.what());
    }

    // The game launches with its tutorial's lessons, as the game itself does; "lessons off" as the first command
    // launches it without them.
    if (!script.lines.empty() && script.lines.front().tokens.size() == 2 &&
        script.lines.front().tokens[0].text == "lessons") {
        options.lessons = script.lines.front().tokens[1].text == "on";
    }
    if (options.assets.empty()) {
        options.assets = DefaultAssets();
    }
    const bool ownFolder = options.saveDir.empty();
    try {
        if (ownFolder) {
            options.saveDir = FreshFolder();
        } else {
            fs::create_directories(options.saveDir);
        }
    } catch (const std::exception& error) {
        return Fail(options.script, fmt::format("wanted a save folder; there was {}", error.what()));
    }

    const int code = playtest::RunPlay(
        script, options, [&] { return playtest::LaunchGame(options); }, std::cout);
    if (ownFolder) {
        std::error_code ignored;
        fs::remove_all(options.saveDir, ignored);
    }
    return code;
}
