#include "core/input/RaycastInstaller.h"

#include "core/camera/CameraService.h"
#include "core/input/DisableCameraService.h"
#include "core/input/RaycastService.h"
#include "core/input/Raycaster.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"

namespace core::input {

void RaycastInstaller::InstallBindings(engine::Container& container) {
    container.Bind<IRaycastService>().To<RaycastService>().NonLazy();
    container.Bind<Raycaster>().NonLazy();
    container.Bind<ICameraDisabler>().To<DisableCameraService>().NonLazy();
}

}  // namespace core::input
