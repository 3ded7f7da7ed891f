#pragma once

#include <glm/glm.hpp>

#include "playtest/Play.h"

namespace playtest {

/// Fingers as a player moves them, through the session's real input path, a frame at a time: every event is
/// followed by at least one frame, so the game sees each touch begin and end. A gesture that follows another at
/// once first lets the frame without touches pass that ends the other, since the game keeps a finger that lands
/// earlier for that frame; so each gesture has been taken whole when its command returns.

/// Finger 0 goes down at `point`, stays `hold` seconds (at least a frame) and comes up.
void Press(Play& play, glm::vec2 point, double hold);
/// Finger 0 goes down at `from`, moves to `to` over `seconds`, and comes up there.
void Drag(Play& play, glm::vec2 from, glm::vec2 to, double seconds);
/// Fingers 0 and 1, either side of the screen's centre, move apart by `factor` over `seconds`.
void Pinch(Play& play, float factor, double seconds);

}  // namespace playtest
