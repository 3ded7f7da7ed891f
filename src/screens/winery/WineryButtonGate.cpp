/*
 * Mirrors the bar's availability onto the winery button. The constructor subscribes and then
 * applies the current state, so the button is right before any announcement; a missing button is
 * ignored.
 */
#include "screens/winery/WineryButtonGate.h"

namespace screens::winery {

WineryButtonGate::WineryButtonGate(hud::MainWindowLayout& layout, game::winery::WineryAvailableService& available)
    : _layout(layout) {
    available.OnChangeAvailable.Subscribe(*this, &WineryButtonGate::SetInteractable);
    SetInteractable(available.IsAvailable());
}

void WineryButtonGate::SetInteractable(bool available) {
    if (core::widgets::ButtonLayout* button = _layout.WineryOrderButton.Get()) {
        button->SetInteractable(available);
    }
}

}  // namespace screens::winery
