#pragma once

#include <memory>
#include <string>

#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "game/boosters/BoosterContainers.h"
#include "screens/boosters/BoosterWindows.h"
#include "screens/sidepanel/DynamicPanelController.h"

namespace screens::boosters {

/// A booster's side-panel slot: a button under the booster's key while it is offered, which opens its popup; a
/// draining bar under the key plus "/timer-slot" in the button's place while a long boost runs.
class BoosterSlotView : public game::boosters::IBoosterView {
public:
    static constexpr const char* TimerSlotSuffix = "/timer-slot";

    ENGINE_INJECT(BoosterSlotView(game::boosters::IBoosterController& controller,
                                  sidepanel::IDynamicPanelController& dynamicPanelController,
                                  OpenWindowCommandFactory& commandFactory))
        : _controller(controller), _panel(dynamicPanelController), _commandFactory(commandFactory) {}

    engine::Event<>& OnInitialized() override { return _onInitialized; }
    void OnPreAvailable() override {}
    void OnAvailable() override;
    void OnCooldown(bool rejected) override;
    void OnBoost(const std::shared_ptr<core::clock::Time>& startTime, float duration) override;
    bool IsInitialized() const override { return true; }

private:
    sidepanel::SlotSprites Sprites() const;

    game::boosters::IBoosterController& _controller;
    sidepanel::IDynamicPanelController& _panel;
    OpenWindowCommandFactory& _commandFactory;
    engine::Event<> _onInitialized;
};

/// Gives every booster made after it was set up a side-panel slot view, built in the interface scene's container.
class BoosterSlotsInitializer : public engine::Component {
public:
    void Inject(engine::Container& container) override;

private:
    void OnBoosterAdded(game::boosters::BoosterContainer& booster);

    game::boosters::BoostersContainer* _container = nullptr;
    engine::Container* _diContainer = nullptr;
};

/// The interface scene's booster slot commands and the table of booster popups they open.
class SlotsDrawerInstaller : public engine::Component, public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace screens::boosters
