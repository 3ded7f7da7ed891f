// The launcher of a build that has no game to launch yet: every play fails at its start, saying so.
#include "playtest/Launch.h"

namespace playtest {

std::unique_ptr<ISession> LaunchGame(const PlayOptions&) {
    throw Failure("the game is not available: this build has no game to launch yet");
}

}  // namespace playtest
