#pragma once

#include <cstdint>

#include "playtest/Session.h"
#include "support/LateGame.h"

namespace bench {

/// Ten minutes of game time on the late game, as a player spends them: an order taken (its truck dozes off on the
/// way and is woken), the store's free chest opened, then play until a prestige wipes the estate and its chest
/// opens, and the new estate's first press built. Every frame is stepped through `session`, a session over the late
/// game's own (a `TimedSession`), so that whoever wraps it sees each one.
void PlayTenMinutes(LateGame& late, playtest::ISession& session);

/// The frames the ten minutes take at the late game's frame rate.
std::int64_t TenMinutesFrames(const LateGame& late);

}  // namespace bench
