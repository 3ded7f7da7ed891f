/*
 * Binds the shared options to the caller's run settings, then parses the arguments and turns the
 * parser's exceptions into exit codes.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace app {

CommandLine::CommandLine(CLI::App& cli, RunOptions& run, const SharedOptionHelp& help) : _cli(cli), _run(run) {
    cli.set_version_flag("--version", cli.get_name() + " " VENDANGE_VERSION);
    cli.add_option("--save-dir", run.game.saveDir, help.saveDir);
    cli.add_option("--assets", run.game.assets, help.assets);
    cli.add_option("--seed", run.game.seed, "Seed of the random numbers")->capture_default_str();
    // The count goes to a member first, so that Parse copies it into the run settings when the
    // option was given and otherwise leaves their own value alone.
    _framesOption = cli.add_option("--frames", _frames, help.frames)->check(CLI::Range(1, 1000000000));
    cli.add_flag("--offscreen", run.offscreen, help.offscreen)->needs(_framesOption);
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
    try {
        // Help and version requests are ParseErrors too in CLI11, so their handlers must stay
        // above the general one.
        _cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return _cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return _cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << _cli.get_name() << ": " << e.what() << " (see --help)\n";
        return 2;
    }
    if (*_framesOption) {
        _run.frames = _frames;
    }
    return std::nullopt;
}

}  // namespace app
