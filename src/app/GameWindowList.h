#pragma once

#include "screens/windows/GameWindows.h"

namespace app {

/// Lists the game's windows in the order the window service registers them, with what opens each.
void ListGameWindows(screens::windows::GameWindows& windows);

}  // namespace app
