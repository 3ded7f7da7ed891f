#pragma once

#include "core/input/ICameraDisabler.h"
#include "core/input/Raycaster.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Owner.h"

namespace core::camera {
class CameraService;
}

namespace core::input {

/// Switches the camera's touch handling off while a gesture that began on the interface lasts, and on again when
/// it ends, unless a guided step has disabled the camera meanwhile: then it stays off until that step enables it.
class DisableCameraService : public ICameraDisabler, public engine::Owner {
public:
    ENGINE_INJECT(DisableCameraService(Raycaster& raycaster, camera::CameraService& cameraService));
    DisableCameraService(const DisableCameraService&) = delete;
    DisableCameraService& operator=(const DisableCameraService&) = delete;

    void EnableCamera() override;
    void DisableCamera() override;
    void BlockCamera();

private:
    void OnUiDragEnd();

    camera::CameraService& _cameraService;
    bool _isEnableCamera = true;
};

}  // namespace core::input
