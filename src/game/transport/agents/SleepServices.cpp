/*
 * Shows the wake-up button when a registered agent reports sleep, and moves the camera to a
 * sleeper on request. One agent's sleep event is enough to show the button, while waking or
 * removal rescans the whole container, since another agent may still sleep. The camera service
 * reads the same container and leaves the button alone.
 */
#include "game/transport/agents/SleepServices.h"

#include "engine/scene/RefField.h"
#include "engine/scene/ScenePath.h"

namespace game::transport {

SleepUiService::SleepUiService(core::widgets::SleepButtonLayout& sleepButtonLayout,
                               SleepableContainer& sleepableContainer)
    : _sleepButtonLayout(sleepButtonLayout), _sleepableContainer(sleepableContainer) {
    // Starts hidden even if an agent already sleeps: OnSleeping repeats on each update that finds
    // its owner asleep, so the next one shows the button.
    SetActiveButton(false);
    for (const auto& [sleepable, where] : _sleepableContainer.Sleepables()) {
        Follow(*sleepable);
    }
    _sleepableContainer.OnItemAdd.Subscribe(*this, [this](ISleepable& sleepable) { Follow(sleepable); });
    // The container erases the entry before raising this event, so the rescan no longer counts the
    // removed agent.
    _sleepableContainer.OnItemRemove.Subscribe(*this, [this](ISleepable&) { CheckSleeping(); });
}

void SleepUiService::Follow(ISleepable& sleepable) {
    SleepingComponent& component = sleepable.GetSleepingComponent();
    component.OnSleeping.Subscribe(*this, [this] { SetActiveButton(true); });
    component.Unsleeping.Subscribe(*this, [this] { CheckSleeping(); });
}

void SleepUiService::CheckSleeping() {
    for (const auto& [sleepable, where] : _sleepableContainer.Sleepables()) {
        if (sleepable->GetSleepingComponent().IsSleeping()) {
            SetActiveButton(true);
            return;
        }
    }
    SetActiveButton(false);
}

void SleepUiService::SetActiveButton(bool active) {
    if (core::widgets::SleepButtonLayout* button = _sleepButtonLayout.Get()) {
        button->SetSceneObjectActive(active);
    }
}

void SleepUiServiceInstaller::Describe(engine::Fields& f) { f("sleepButtonLayout", _sleepButtonLayout); }

void SleepUiServiceInstaller::InstallBindings(engine::Container& container) {
    if (!_sleepButtonLayout) {
        throw engine::InjectionError("SleepUiServiceInstaller on " + engine::ScenePath(Object()) + " needs its button");
    }
    container.Bind<core::widgets::SleepButtonLayout>().FromInstance(*_sleepButtonLayout);
    container.Bind<SleepUiService>().NonLazy();
}

void TransportSleepCheckerService::SetFocusOnSleepingTransport() {
    for (const auto& [sleepable, where] : _sleepableContainer.Sleepables()) {
        // Entries keep the order of registration, so of two sleepers the earlier one wins; one
        // whose marker object is gone is passed over.
        if (sleepable->GetSleepingComponent().IsSleeping() && where) {
            _cameraService.SetZoom(FocusZoom);
            _cameraService.MoveToPosition(where->GetTransform().Position());
            return;
        }
    }
}

}  // namespace game::transport
