#include "app/GameWindowList.h"

namespace app {

// One line a window, in the order of registration. A window opened by a button of the main interface names it
// (`.OpenedBy(MainButton::...)`); one opened by a tap on a world object names the trigger that object carries
// (`.OpenedOnTap<Trigger>()`); the building panel is marked `.AsBuildingPanel()`. A window bound with helpers of
// its own passes its binding to `Add`.
void ListGameWindows(screens::windows::GameWindows& windows) { static_cast<void>(windows); }

}  // namespace app
