#pragma once

#include "engine/ui/DrawList.h"

namespace preview {

/// A few panels, an icon and outlined text in the game's style, to see the interface pass over the world.
engine::ui::DrawList SampleInterface(int width);

}  // namespace preview
