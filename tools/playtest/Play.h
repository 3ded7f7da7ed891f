#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>

#include "playtest/Chance.h"
#include "playtest/Options.h"
#include "playtest/Session.h"

namespace playtest {

/// One play in progress: the session it drives, its options, its output and the frames stepped so far. Commands
/// step time only through it, so every frame is counted and any error the engine caught stops the play.
class Play {
public:
    Play(ISession& session, const PlayOptions& options, std::ostream& out)
        : _session(session), _options(options), _out(out), _chance(options.seed) {}

    ISession& Session() const { return _session; }
    const PlayOptions& Options() const { return _options; }
    std::ostream& Out() const { return _out; }
    Chance& Dice() { return _chance; }

    /// Steps one frame; a new engine error is a `Failure`, and so is one the frame check throws.
    void Frame();
    /// Runs after every frame from now on (an empty one: none).
    void SetFrameCheck(std::function<void()> check) { _frameCheck = std::move(check); }
    const std::function<void()>& FrameCheck() const { return _frameCheck; }
    /// What a command keeps for a later line of the same script (`holdings keep`, then `holdings kept`).
    std::map<std::string, std::string>& Kept() { return _kept; }
    /// Steps the whole frames that make `seconds` (rounded to the nearest frame).
    void Run(double seconds);
    std::int64_t FramesFor(double seconds) const;
    /// Fails when the engine has caught an error since the last check.
    void CheckErrors();

    std::int64_t Frames() const { return _frames; }
    double GameSeconds() const { return static_cast<double>(_frames) / _options.fps; }

private:
    ISession& _session;
    const PlayOptions& _options;
    std::ostream& _out;
    Chance _chance;
    std::int64_t _frames = 0;
    int _errorsSeen = 0;
    std::function<void()> _frameCheck;
    std::map<std::string, std::string> _kept;
};

}  // namespace playtest
