#pragma once

#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "game/winery/WineryAvailableService.h"
#include "screens/hud/MainWindowLayout.h"

namespace screens::winery {

/// The main interface's winery button takes taps only while the bar is open, re-set at every announcement of the
/// bar's availability.
class WineryButtonGate : public engine::Owner {
public:
    ENGINE_INJECT(WineryButtonGate(hud::MainWindowLayout& layout, game::winery::WineryAvailableService& available));

private:
    void SetInteractable(bool available);

    hud::MainWindowLayout& _layout;
};

/// Binds the gate in the interface's context, after the main interface.
class WineryHudInstaller : public engine::Component, public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override { container.Bind<WineryButtonGate>().NonLazy(); }
};

}  // namespace screens::winery
