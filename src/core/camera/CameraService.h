#pragma once

#include <glm/glm.hpp>

#include "core/camera/CameraConfig.h"
#include "core/camera/VirtualCamera.h"
#include "core/input/TouchEvents.h"
#include "engine/container/Container.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Owner.h"
#include "engine/scene/Ref.h"

namespace engine {
class Diagnostics;
class SceneObject;
class Tweens;
namespace render {
class Camera;
}
}  // namespace engine

namespace core::input {
class TouchInputService;
}

namespace core::camera {

/// Moves the world camera over the estate. It never moves the camera itself: it moves the target the rig follows,
/// within a box on the ground, and sets the rig's distance from it. A one-finger drag pans so that the ground
/// point first under the finger stays under it; a pinch zooms between the configured limits; other features move
/// the target to a point at once and zoom with a short animation. Touch handling can be switched off and on, and
/// switching it on twice subscribes it once.
class CameraService : public engine::Owner, public engine::IDisposable {
public:
    ENGINE_INJECT(CameraService(engine::render::Camera& camera, VirtualCamera& virtualCamera,
                                input::TouchInputService& touchInputService,
                                engine::Named<"CameraTarget", engine::SceneObject&> cameraTarget,
                                engine::Named<"CameraBounds", engine::BoxCollider&> cameraBounds,
                                CameraConfig& cameraConfig, engine::Tweens& tweens, engine::Diagnostics& diagnostics));
    CameraService(const CameraService&) = delete;
    CameraService& operator=(const CameraService&) = delete;

    void SubscribeOnTouchInputEvents();
    void UnSubscribeOnTouchInputEvents();
    void EnableCam() { SubscribeOnTouchInputEvents(); }
    void DisableCam() { UnSubscribeOnTouchInputEvents(); }
    bool Subscribed() const { return _subscribed; }
    void Dispose() override { UnSubscribeOnTouchInputEvents(); }

    /// Zooms over 1 s to a share of the zoom range: 0 is the closest, 1 the farthest.
    void SetZoom(float value);
    /// Puts the target at once above the point's x and z, kept within the bounds; its height stays.
    void MoveToPosition(glm::vec3 position);
    /// Puts the target at once so that, seen from the distance of the zoom `zoom` (as `SetZoom` takes it), the point
    /// stands in the middle of the view's width at `viewHeight`, a share of the view's height from its top (0.5 is
    /// the middle): how a point is framed above a panel that covers the bottom of the screen. Kept within the
    /// bounds, as `MoveToPosition`. A lens other than a perspective one centres the point.
    void MoveToPositionInView(glm::vec3 position, float zoom, float viewHeight);
    /// The rig's offset for a distance: behind and above the target, along the configured view.
    glm::vec3 CalculateDistance(float distance) const;
    void UpdateCamParameters();

    float CurrentZoom() const { return _currZoom; }

private:
    void SetBorders();
    glm::vec3 CheckBorders(glm::vec3 drag) const;
    glm::vec3 GetPointOnPlane(glm::vec3 screenPosition) const;
    float DistanceOfZoom(float value) const;
    void ApplyZoom();

    void OnClick(glm::vec3 position, bool isDoubleClick, bool isLongTap);
    void OnDragStart(glm::vec3 position, bool isLongTap);
    void OnDragUpdate(glm::vec3 dragPosStart, glm::vec3 dragPosCurrent, glm::vec3 correctionOffset);
    void OnDragStop(glm::vec3 dragStopPos, glm::vec3 dragFinalMomentum);
    void OnPinchStart(glm::vec3 pinchCenter, float pinchDistance);
    void OnPinchStop();
    void OnPinchUpdate(const input::PinchUpdateData& data);
    void OnVirtualZoom(float mouseDelta);

    engine::Ref<engine::render::Camera> _camera;
    engine::Ref<VirtualCamera> _virtualCamera;
    input::TouchInputService& _touchInputService;
    engine::Ref<engine::BoxCollider> _cameraBounds;
    CameraConfig& _cameraConfig;
    engine::Ref<engine::SceneObject> _cameraTarget;
    engine::Tweens& _tweens;
    engine::Diagnostics& _diagnostics;
    glm::vec3 _startPos{0.0F};
    float _xUpper = 0;
    float _xLower = 0;
    float _zUpper = 0;
    float _zLower = 0;
    float _currZoom = 0;
    float _startPitchDistance = 0;
    bool _subscribed = false;
};

}  // namespace core::camera
