/*
 * Runs a whole play and turns what happens into failure lines, one JSON summary line and an exit
 * code. RunPlay reads the commands into actions, launches, plays, shuts down and then gathers the
 * figures. Every return goes through `finish`, so the summary is printed once and last. `ok` drops
 * at the first failure and keeps the later stages from printing another.
 */
#include "playtest/Runner.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <vector>

#include <fmt/format.h>
#include <fmt/ostream.h>

#include "playtest/Checksum.h"
#include "playtest/Commands.h"
#include "playtest/Compare.h"
#include "playtest/Play.h"

namespace playtest {

std::string SummaryLine(const Summary& s) {
    return fmt::format(
        R"({{"ok":{},"game_seconds":{},"frames":{},"wall_seconds":{},"errors":{},"save_checksum":"{}"}})",
        s.ok ? "true" : "false", FormatNumber(s.gameSeconds), s.frames, FormatNumber(s.wallSeconds), s.errors,
        s.saveChecksum);
}

int RunPlay(const Script& script, const PlayOptions& options, const Launcher& launch, std::ostream& out) {
    const auto began = std::chrono::steady_clock::now();
    Summary summary;
    auto finish = [&](bool ok) {
        summary.ok = ok;
        // Rounded to whole milliseconds: 1.23456 s becomes 1235 / 1000 = 1.235.
        summary.wallSeconds =
            std::round(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() * 1000) / 1000;
        fmt::print(out, "{}\n", SummaryLine(summary));
        out.flush();
        return ok ? 0 : 1;
    };
    auto fail = [&](int line, const std::string& what) { fmt::print(out, "{}:{}: {}\n", script.name, line, what); };

    const Commands commands = Commands::All();
    // Stays parallel to `script.lines`, one action a line in the same order: the play loop takes
    // the line number for `actions[i]` from `lines[i]`.
    std::vector<Action> actions;
    try {
        for (const ScriptLine& line : script.lines) {
            actions.push_back(commands.Read(line));
        }
    } catch (const ScriptError& error) {
        fail(error.Line(), error.what());
        summary.saveChecksum = StoreChecksum({});
        return finish(false);
    }

    const int launchLine = script.lines.empty() ? 1 : script.lines.front().number;
    std::unique_ptr<ISession> session;
    try {
        session = launch();
    } catch (const std::exception& error) {
        fail(launchLine, fmt::format("wanted the game to launch; there was {}", error.what()));
        summary.saveChecksum = StoreChecksum({});
        return finish(false);
    }

    Play play(*session, options, out);
    bool ok = true;
    int line = launchLine;
    try {
        play.CheckErrors();
        for (std::size_t i = 0; i < actions.size(); ++i) {
            line = script.lines[i].number;
            actions[i](play);
        }
    } catch (const Failure& failure) {
        // `Failure` derives from `std::exception`, so its handler has to stand first or the
        // general one would take it.
        fail(line, failure.what());
        ok = false;
    } catch (const std::exception& error) {
        fail(line, fmt::format("wanted the game to play on; there was an exception: {}", error.what()));
        ok = false;
    }
    // The shutdown runs after a failed play too, and the store is read after it. Its own errors
    // are checked only when nothing failed before.
    try {
        session->Shutdown();
        if (ok) {
            play.CheckErrors();
        }
    } catch (const std::exception& error) {
        if (ok) {
            fail(line, fmt::format("wanted the game to close; there was {}", error.what()));
        }
        ok = false;
    }
    summary.frames = play.Frames();
    summary.gameSeconds = play.GameSeconds();
    // Counted after the shutdown, so that errors caught during the teardown fail the play as well.
    summary.errors = session->ErrorCount();
    try {
        summary.saveChecksum = StoreChecksum(session->StoreEntries());
    } catch (const std::exception& error) {
        if (ok) {
            fail(line, fmt::format("wanted the save's entries; there was {}", error.what()));
        }
        ok = false;
    }
    if (ok && summary.errors > 0) {
        fail(line, fmt::format("wanted no engine error; there were {}", summary.errors));
        ok = false;
    }
    return finish(ok);
}

}  // namespace playtest
