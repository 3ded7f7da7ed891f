/*
 * Steps the session frame by frame, counting each step and turning newly caught engine errors into
 * a Failure.
 */
#include "playtest/Play.h"

#include <cmath>

#include <fmt/format.h>

namespace playtest {

void Play::Frame() {
    _session.StepFrame();
    ++_frames;
    CheckErrors();
    if (_frameCheck) {
        _frameCheck();
    }
}

void Play::Run(double seconds) {
    for (std::int64_t i = FramesFor(seconds); i > 0; --i) {
        Frame();
    }
}

// At 60 frames a second, 0.01 s is 0.6 of a frame and gives one; 0.005 s is 0.3 and gives none.
std::int64_t Play::FramesFor(double seconds) const { return std::llround(seconds * _options.fps); }

void Play::CheckErrors() {
    const int errors = _session.ErrorCount();
    if (errors <= _errorsSeen) {
        return;
    }
    const int fresh = errors - _errorsSeen;
    // Noted before the throw, so a later check does not report the same errors again.
    _errorsSeen = errors;
    const std::vector<std::string> lines = _session.TakeErrorLines();
    throw Failure(fmt::format("wanted no engine error; there {} {}{}{}", fresh == 1 ? "was" : "were", fresh,
                              fresh == 1 ? ": " : ", the first: ", lines.empty() ? "(no message)" : lines.front()));
}

}  // namespace playtest
