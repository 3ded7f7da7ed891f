#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "playtest/Options.h"
#include "playtest/Script.h"
#include "playtest/Session.h"

namespace playtest {

/// What a play prints last, as one JSON object.
struct Summary {
    bool ok = false;
    double gameSeconds = 0;
    std::int64_t frames = 0;
    double wallSeconds = 0;
    int errors = 0;
    std::string saveChecksum;
};

std::string SummaryLine(const Summary& summary);

/// Launches the game (through `launch`) for the whole play.
using Launcher = std::function<std::unique_ptr<ISession>()>;

/// Reads every command first, so that a mistake fails before the game launches; then launches it and plays the
/// commands in order. The first failure prints `SCRIPT:LINE: ...` and ends the play; the summary line comes last
/// either way. Returns the exit code: 0 when the whole script held, 1 otherwise.
int RunPlay(const Script& script, const PlayOptions& options, const Launcher& launch, std::ostream& out);

}  // namespace playtest
