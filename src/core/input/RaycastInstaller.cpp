/*
 * Refuses to install without its sound configuration, then fills the container with the
 * tap-routing services and the button sounds.
 */
#include "core/input/RaycastInstaller.h"

#include "core/camera/CameraService.h"
#include "core/input/DisableCameraService.h"
#include "core/input/RaycastService.h"
#include "core/input/Raycaster.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/ScenePath.h"

namespace core::input {

void RaycastInstaller::InstallBindings(engine::Container& container) {
    // The check comes before the first binding, so a missing configuration throws with the
    // container still untouched.
    if (!_config) {
        throw engine::InjectionError("RaycastInstaller on " + engine::ScenePath(Object()) + " needs its click sounds");
    }
    container.Bind<IRaycastService>().To<RaycastService>().NonLazy();
    container.Bind<Raycaster>().NonLazy();
    container.Bind<ICameraDisabler>().To<DisableCameraService>().NonLazy();
    // The audio is resolved here, during installation, so it must already be resolvable; the same
    // instance is then bound again under the sound manager's id.
    container.Bind<engine::Audio>()
        .WithId(widgets::UISoundManager::SourceId)
        .FromInstance(container.Resolve<engine::Audio>());
    container.Bind<widgets::SoundConfig>().FromInstance(*_config);
    container.Bind<widgets::UISoundManager>().NonLazy();
}

}  // namespace core::input
