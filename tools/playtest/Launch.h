#pragma once

#include <memory>

#include "playtest/Options.h"
#include "playtest/Session.h"

namespace playtest {

/// Launches the real game on the options' save folder and assets, on a virtual clock, for a whole play.
std::unique_ptr<ISession> LaunchGame(const PlayOptions& options);

}  // namespace playtest
