#pragma once

#include <cstdint>

namespace game::effects {

/// The moments of play that show a world effect; configuration entries name one, spawns ask by it.
enum class VFXEventType : std::int32_t { None = 0, ObjectUnlocked = 1, ObjectUpgraded = 2, RevenueCoint = 3 };

}  // namespace game::effects
