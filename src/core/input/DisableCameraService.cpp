/*
 * Blocks and frees the camera on behalf of interface drags and guided steps. Both switch the same
 * camera service; `_isEnableCamera` records whether a guided step allows it, and the end of a drag
 * consults that flag.
 */
#include "core/input/DisableCameraService.h"

#include "core/camera/CameraService.h"

namespace core::input {

DisableCameraService::DisableCameraService(Raycaster& raycaster, camera::CameraService& cameraService)
    : _cameraService(cameraService) {
    raycaster.OnUiDragStart.Subscribe(*this, &DisableCameraService::BlockCamera);
    raycaster.OnUiDragEnd.Subscribe(*this, &DisableCameraService::OnUiDragEnd);
}

// Leaves `_isEnableCamera` alone, so that the end of the drag can undo this block.
void DisableCameraService::BlockCamera() { _cameraService.DisableCam(); }

void DisableCameraService::OnUiDragEnd() {
    if (_isEnableCamera) {
        _cameraService.EnableCam();
    }
}

void DisableCameraService::DisableCamera() {
    _isEnableCamera = false;
    _cameraService.DisableCam();
}

void DisableCameraService::EnableCamera() {
    _cameraService.DisableCam();
    _isEnableCamera = true;
    _cameraService.EnableCam();
}

}  // namespace core::input
