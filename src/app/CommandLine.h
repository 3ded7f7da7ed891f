#pragma once

#include <optional>
#include <string>

#include "app/MainLoop.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace app {

/// How a program words the options every desktop program takes; the rest of each option is the same everywhere.
struct SharedOptionHelp {
    std::string saveDir;
    std::string assets;
    std::string frames;
    std::string offscreen;
};

/// The command line of a desktop program over the game. The game and the development tools take the same options
/// for where the save and the assets are, the seed, a count of frames and drawing off screen, answer `--version`
/// with the program's name, and report a wrong argument the same way; each adds its own options to the same parser
/// before parsing.
class CommandLine {
public:
    /// Adds the shared options to `cli`, writing into `run` when parsed.
    CommandLine(CLI::App& cli, RunOptions& run, const SharedOptionHelp& help);

    /// Parses the arguments. Returns the exit code when the program should end here: 0 once help or the version
    /// has been printed, 2 after a wrong argument, told on standard error with the program's name; nothing when
    /// the program should run.
    std::optional<int> Parse(int argc, char** argv);

private:
    CLI::App& _cli;
    RunOptions& _run;
    CLI::Option* _framesOption = nullptr;
    int _frames = 0;
};

}  // namespace app
