#pragma once

#include "core/input/IRaycastable.h"
#include "engine/scene/Component.h"

namespace game::production {

/// Makes its object answer taps in the world when nothing else on it does: the taps reach whoever listens to the
/// world's hits, with this object as the one hit.
class RaycastableObject : public engine::Component, public core::input::IRaycastable {};

}  // namespace game::production
