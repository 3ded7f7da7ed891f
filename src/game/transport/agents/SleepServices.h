#pragma once

#include "core/camera/CameraService.h"
#include "core/widgets/RootLayouts.h"
#include "engine/container/Container.h"
#include "engine/runtime/Owner.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/transport/agents/SleepableContainer.h"

namespace game::transport {

/// Keeps the wake-up button in step with the sleepers: it shows as soon as any agent reports that it sleeps and hides
/// once none does. Agents registered later are followed as they come.
class SleepUiService : public engine::Owner {
public:
    ENGINE_INJECT(SleepUiService(core::widgets::SleepButtonLayout& sleepButtonLayout,
                                 SleepableContainer& sleepableContainer));

    void CheckSleeping();
    void SetActiveButton(bool active);

private:
    void Follow(ISleepable& sleepable);

    engine::Ref<core::widgets::SleepButtonLayout> _sleepButtonLayout;
    SleepableContainer& _sleepableContainer;
};

/// Binds the wake-up button given in the editor and builds its service at once.
class SleepUiServiceInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<core::widgets::SleepButtonLayout> _sleepButtonLayout;
};

/// What the wake-up button does: brings the camera close to the first agent that sleeps.
class TransportSleepCheckerService {
public:
    static constexpr float FocusZoom = 0.5F;

    ENGINE_INJECT(TransportSleepCheckerService(SleepableContainer& sleepableContainer,
                                               core::camera::CameraService& cameraService))
        : _sleepableContainer(sleepableContainer), _cameraService(cameraService) {}

    void SetFocusOnSleepingTransport();

private:
    SleepableContainer& _sleepableContainer;
    core::camera::CameraService& _cameraService;
};

}  // namespace game::transport
