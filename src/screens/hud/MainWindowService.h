#pragma once

#include "engine/container/Container.h"
#include "engine/runtime/Owner.h"
#include "engine/runtime/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "game/orders/availability/OrderAvailableService.h"
#include "game/transport/agents/SleepServices.h"
#include "screens/hud/AppearingAnimLayout.h"
#include "screens/hud/MainWindowLayout.h"
#include "screens/windows/CommonUIService.h"

namespace screens::hud {

/// Runs the main interface: each button opens its window, and a button whose window the game does not have is
/// hidden rather than left dead; the sleep button sends the camera to a sleeping transport. The orders button takes
/// taps only while orders exist. While a window opens the
/// whole interface fades out and the edge elements slide away; when one closes they come back. There is no count of
/// open windows: the interface follows the last event.
class MainWindowService : public engine::Owner {
public:
    static constexpr float FadeAnimDuration = 0.3F;

    ENGINE_INJECT(MainWindowService(MainWindowLayout& layout, windows::CommonUIService& commonUIService,
                                    ContainerAppearingAnimLayouts& containerAppearingAnimLayouts,
                                    game::transport::TransportSleepCheckerService& transportSleepCheckerService,
                                    engine::UiSystem& ui,
                                    game::orders::availability::OrderAvailableService& orderAvailableService));

    MainWindowLayout& MainWindow() const { return _layout; }

    void HideMainElements();
    void ShowMainElements();

private:
    void AddBlocker();
    void AddListeners();
    void Wire(core::widgets::ButtonLayout* button, windows::MainButton opens);

    MainWindowLayout& _layout;
    windows::CommonUIService& _commonUIService;
    ContainerAppearingAnimLayouts& _containerAppearingAnimLayouts;
    game::transport::TransportSleepCheckerService& _transportSleepCheckerService;
    engine::UiSystem& _ui;
    game::orders::availability::OrderAvailableService& _orderAvailableService;
};

/// Binds the main interface given in the editor, the list of its edge elements and its service, built at start.
class MainWindowInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override { f("_mainWindowLayout", _mainWindowLayout); }
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<MainWindowLayout> _mainWindowLayout;
};

}  // namespace screens::hud
