/*
 * Holds the handles through which the main interface's buttons and fade are reached. Describe
 * names each handle as a field; the service then takes the single buttons straight from the public
 * members, and the quest buttons and the fade through accessors. A handle may be empty, so its
 * pointer is checked before use.
 */
#pragma once

#include <vector>

#include "core/layouts/Layout.h"
#include "core/widgets/ButtonLayout.h"
#include "core/widgets/RootLayouts.h"
#include "engine/scene/Ref.h"

namespace screens::hud {

/// The main interface over the world: the buttons that open the game's windows, the button that finds a sleeping
/// transport, and the fade of the whole group.
class MainWindowLayout : public core::layouts::Layout {
public:
    // Only what is listed here reaches the visitor, so a new button needs a line here as well as a
    // member.
    void Describe(engine::Fields& f) override {
        f("ProductionShopButton", ProductionShopButton);
        f("PrestigeWindowButton", PrestigeWindowButton);
        f("TaskWindowButton", TaskWindowButton);
        f("AdsCompanyButton", AdsCompanyButton);
        f("SleepTransportButton", SleepTransportButton);
        f("ManagersWindowButton", ManagersWindowButton);
        f("StoreButton", StoreButton);
        f("WineryOrderButton", WineryOrderButton);
        f("FieldsWindowButton", FieldsWindowButton);
        f("questButtons", questButtons);
        f("_canvasFadeComponent", _canvasFadeComponent);
    }

    // Null when no fade is set; the service then still slides the edge elements.
    core::widgets::CanvasFadeComponent* CanvasFadeComponent() const { return _canvasFadeComponent.Get(); }
    const std::vector<engine::Ref<core::widgets::ButtonLayout>>& QuestButtons() const { return questButtons; }

    engine::Ref<core::widgets::ButtonLayout> ProductionShopButton;
    engine::Ref<core::widgets::ButtonLayout> PrestigeWindowButton;
    engine::Ref<core::widgets::ButtonLayout> TaskWindowButton;
    engine::Ref<core::widgets::ButtonLayout> AdsCompanyButton;
    engine::Ref<core::widgets::ButtonLayout> SleepTransportButton;
    engine::Ref<core::widgets::ButtonLayout> ManagersWindowButton;
    engine::Ref<core::widgets::ButtonLayout> StoreButton;
    engine::Ref<core::widgets::ButtonLayout> WineryOrderButton;
    engine::Ref<core::widgets::ButtonLayout> FieldsWindowButton;

private:
    // A list, so that the number of quest buttons can vary; when it is empty there is simply
    // nothing to wire.
    std::vector<engine::Ref<core::widgets::ButtonLayout>> questButtons;
    engine::Ref<core::widgets::CanvasFadeComponent> _canvasFadeComponent;
};

}  // namespace screens::hud
