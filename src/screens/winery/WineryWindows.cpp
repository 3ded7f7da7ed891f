#include "screens/winery/WineryWindows.h"

namespace screens::winery {

core::windows::CommonWindow& WinerySelectionWindow::Select() { return _partyWindow; }

void WineryGroupWindowFactory::Bind(engine::Container& container) {
    container.Bind<WineryOrderWindowFactory>();
    container.Bind<WinerySelectionWindow>();
    container.Bind<WineryGroupWindowFactory>().NonLazy();
}

}  // namespace screens::winery
