#pragma once

#include "engine/assets/Fields.h"

namespace game::tutorial {

/// Whether the tutorial teaches. Off, the game keeps only the lessons that drive its mechanics (the first field,
/// the opening of orders) and those that gate them, without their teaching steps.
struct FtueSetting {
    bool IsFtueEnabled = true;
    void Describe(engine::Fields& f) { f("IsFtueEnabled", IsFtueEnabled); }
};

}  // namespace game::tutorial
