#pragma once

#include "engine/assets/Fields.h"

namespace game::tutorial {

/// Whether the tutorial teaches. Off, the game keeps only the lessons that drive its mechanics (the first field,
/// the opening of orders) and those that gate them, without their teaching steps.
struct FtueSetting {
    bool IsFtueEnabled = true;
    void Describe(engine::Fields& f) { f("IsFtueEnabled", IsFtueEnabled); }
};

/// Whether the launch builds the tutorial's catalogue of lessons at all. The game's own build always does; a test of
/// another feature may launch without it, so that no lesson waits in front of what it tries.
struct TutorialLessons {
    bool built = true;
};

}  // namespace game::tutorial
