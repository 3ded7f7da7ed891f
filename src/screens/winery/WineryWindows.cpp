/*
 * Picks the winery button's window afresh at each Select, from the builder's present state, and
 * binds the selection, its group and both window factories in the container.
 */
#include "screens/winery/WineryWindows.h"

namespace screens::winery {

core::windows::CommonWindow& WinerySelectionWindow::Select() {
    if (_model.Builder().OpensPartyWindow()) {
        return _partyWindow;
    }
    return _buildWindow;
}

void WineryGroupWindowFactory::Bind(engine::Container& container) {
    container.Bind<WineryOrderWindowFactory>();
    container.Bind<WineryBuildWindowFactory>();
    container.Bind<WinerySelectionWindow>();
    container.Bind<WineryGroupWindowFactory>().NonLazy();
}

}  // namespace screens::winery
