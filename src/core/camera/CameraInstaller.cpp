/*
 * Takes the camera parts from scene references and binds them so that the container can fill the
 * camera service's constructor.
 */
#include "core/camera/CameraInstaller.h"

#include "core/camera/CameraService.h"
#include "core/input/TouchInputService.h"
#include "engine/runtime/Diagnostics.h"
#include "engine/runtime/Tweens.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"

namespace core::camera {

void CameraInstaller::Describe(engine::Fields& f) {
    f("camera", _camera);
    f("virtualCamera", _virtualCamera);
    f("cameraTarget", _cameraTarget);
    f("cameraBounds", _cameraBounds);
    f("cameraConfig", _cameraConfig);
}

void CameraInstaller::InstallBindings(engine::Container& container) {
    // Checked before the first binding, so a missing reference leaves the container untouched and
    // the dereferences below always have an object.
    if (!_camera || !_virtualCamera || !_cameraTarget || !_cameraBounds || !_cameraConfig) {
        throw engine::InjectionError("CameraInstaller on " + engine::ScenePath(Object()) +
                                     " needs its camera, rig, target, bounds and configuration");
    }
    container.Bind<engine::render::Camera>().FromInstance(*_camera);
    container.Bind<VirtualCamera>().FromInstance(*_virtualCamera);
    // The ids here and on the next line must match the Named parameters of the CameraService
    // constructor, which asks for both objects by these strings.
    container.Bind<engine::SceneObject>().WithId("CameraTarget").FromInstance(*_cameraTarget);
    container.Bind<engine::BoxCollider>().WithId("CameraBounds").FromInstance(*_cameraBounds);
    container.Bind<CameraConfig>().FromInstance(*_cameraConfig);
    container.Bind<CameraService>().NonLazy();
}

}  // namespace core::camera
