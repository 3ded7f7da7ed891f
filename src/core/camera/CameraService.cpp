/*
 * Turns drags, pinches and direct calls into movement of the world camera, which it steers
 * indirectly: it moves the target that the rig follows and sets the rig's distance or orthographic
 * size. Drags are measured on the ground plane y = 0, and the target's x and z are held inside a
 * box read from a collider. Zooming goes through _currZoom, which pinches and tweens change and
 * ApplyZoom hands to the rig. Dragging and direct moves share _startPos and the borders, so both
 * are refreshed before a new movement begins.
 */
#include "core/camera/CameraService.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/input/TouchInputService.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Diagnostics.h"
#include "engine/runtime/Tweens.h"
#include "engine/scene/SceneObject.h"

namespace core::camera {
namespace {

constexpr const char* PlaneWarning =
    "Failed to compute intersection between camera ray and reference plane. Make sure the camera Axes are set up "
    "correctly.";

// True for zero and for magnitudes below eight times the smallest denormal; the relative term is
// always smaller than the value itself and decides nothing. So 0.00001 counts as non-zero, and a
// ray almost parallel to the ground still gets a far-off ground point.
bool Approximately(float value) {
    const float magnitude = std::abs(value);
    return magnitude < std::max(1e-6F * magnitude, std::numeric_limits<float>::denorm_min() * 8.0F);
}

}  // namespace

CameraService::CameraService(engine::render::Camera& camera, VirtualCamera& virtualCamera,
                             input::TouchInputService& touchInputService,
                             engine::Named<"CameraTarget", engine::SceneObject&> cameraTarget,
                             engine::Named<"CameraBounds", engine::BoxCollider&> cameraBounds,
                             CameraConfig& cameraConfig, engine::Tweens& tweens, engine::Diagnostics& diagnostics)
    : _camera(camera),
      _virtualCamera(virtualCamera),
      _touchInputService(touchInputService),
      _cameraBounds(cameraBounds.Get()),
      _cameraConfig(cameraConfig),
      _cameraTarget(cameraTarget.Get()),
      _tweens(tweens),
      _diagnostics(diagnostics) {
    SubscribeOnTouchInputEvents();
    // The order matters: this call sizes the collider, SetBorders then reads the limits from it,
    // and CheckBorders clamps against those limits.
    UpdateCamParameters();
    engine::Transform& target = _cameraTarget->GetTransform();
    _startPos = target.Position();
    SetBorders();
    target.SetPosition(CheckBorders(target.Position()));
}

void CameraService::SubscribeOnTouchInputEvents() {
    // A second call does nothing; without the flag a handler could be attached twice and a pinch
    // would zoom by twice its amount.
    if (_subscribed) {
        return;
    }
    _subscribed = true;
    input::TouchInputService& touch = _touchInputService;
    touch.OnInputClick.Subscribe(*this, &CameraService::OnClick);
    touch.OnDragStart.Subscribe(*this, &CameraService::OnDragStart);
    touch.OnDragUpdate.Subscribe(*this, &CameraService::OnDragUpdate);
    touch.OnDragStop.Subscribe(*this, &CameraService::OnDragStop);
    touch.OnPinchStart.Subscribe(*this, &CameraService::OnPinchStart);
    touch.OnPinchStop.Subscribe(*this, &CameraService::OnPinchStop);
    touch.OnPinchUpdateExtended.Subscribe(*this, &CameraService::OnPinchUpdate);
}

void CameraService::UnSubscribeOnTouchInputEvents() {
    _subscribed = false;
    input::TouchInputService& touch = _touchInputService;
    touch.OnInputClick.Unsubscribe(*this, &CameraService::OnClick);
    touch.OnDragStart.Unsubscribe(*this, &CameraService::OnDragStart);
    touch.OnDragUpdate.Unsubscribe(*this, &CameraService::OnDragUpdate);
    touch.OnDragStop.Unsubscribe(*this, &CameraService::OnDragStop);
    touch.OnPinchStart.Unsubscribe(*this, &CameraService::OnPinchStart);
    touch.OnPinchStop.Unsubscribe(*this, &CameraService::OnPinchStop);
    touch.OnPinchUpdateExtended.Unsubscribe(*this, &CameraService::OnPinchUpdate);
    touch.OnMouseZoom.Unsubscribe(*this, &CameraService::OnVirtualZoom);
}

void CameraService::UpdateCamParameters() {
    const CameraConfig& config = _cameraConfig;
    if (VirtualCamera* rig = _virtualCamera.Get()) {
        rig->SetLensType(config.GetLensType());
        rig->SetOrthographicSize(config.LensSize());
        rig->SetNarrowestAspect(config.NarrowestAspect());
        Recomposer& recomposer = rig->GetRecomposer();
        recomposer.tilt = config.CameraAngles().x;
        recomposer.pan = config.CameraAngles().y;
        recomposer.dutch = config.CameraAngles().z;
        recomposer.followAttachment = config.FollowSmooth();
        recomposer.zoomScale = config.ZoomScale();
        FramingFollower& follower = rig->Follower();
        follower.xDamping = follower.yDamping = follower.zDamping = config.Damping();
        // The rig starts fully zoomed out. _currZoom is set below to the same distance for a
        // perspective lens, so the first pinch continues from what is on screen. Calling this
        // again discards the current zoom.
        follower.followOffset = CalculateDistance(config.MaxDistance());
    }
    if (config.GetLensType() == LensType::Orthographic) {
        _currZoom = config.LensSize();
    } else if (config.GetLensType() == LensType::Perspective) {
        _currZoom = config.MaxDistance();
    }
    if (engine::BoxCollider* bounds = _cameraBounds.Get()) {
        bounds->SetCenter(config.CenterBounds());
        bounds->SetSize(config.SizeBounds());
    }
}

glm::vec3 CameraService::CalculateDistance(float distance) const {
    // The rig looks along the view direction; the camera stands that far back from the target against it.
    const glm::quat rotation = ViewRotation(_cameraConfig.CameraAngles());
    // The two minus signs cancel, leaving the rotated +z axis times the distance. With a tilt of
    // 30 degrees, no pan or roll and a distance of 10, the offset is about (0, 5, 8.66): above the
    // target and behind it.
    return rotation * glm::vec3(0.0F, 0.0F, -1.0F) * -distance;
}

void CameraService::SetBorders() {
    const engine::BoxCollider* bounds = _cameraBounds.Get();
    // Without a collider the previous limits stay in force.
    if (!bounds) {
        return;
    }
    const engine::Bounds world = bounds->WorldBounds();
    _xUpper = world.center.x + world.extents.x;
    _xLower = world.center.x - world.extents.x;
    _zUpper = world.center.z + world.extents.z;
    _zLower = world.center.z - world.extents.z;
}

glm::vec3 CameraService::CheckBorders(glm::vec3 drag) const {
    // Subtracting makes the target move against the finger, so the ground seems to follow it. From
    // x = 10 a drag of 4 gives 6, while a drag of -25 gives 35, cut to 30 if that is the border.
    // Height is not clamped.
    return {std::clamp(_startPos.x - drag.x, _xLower, _xUpper), _startPos.y - drag.y,
            std::clamp(_startPos.z - drag.z, _zLower, _zUpper)};
}

glm::vec3 CameraService::GetPointOnPlane(glm::vec3 screenPosition) const {
    const engine::render::Camera* camera = _camera.Get();
    if (!camera) {
        return glm::vec3(0.0F);
    }
    const engine::render::Ray ray = camera->ScreenPointToRay(glm::vec2(screenPosition));
    const glm::vec3 normal(0.0F, 1.0F, 0.0F);
    const float facing = glm::dot(ray.direction, normal);
    float distance = 0;
    if (Approximately(facing)) {
        _diagnostics.Warning(PlaneWarning);
    } else {
        // Solves origin.y + distance * direction.y = 0: from a height of 10 with direction.y =
        // -0.5 the distance is 20. A parallel ray keeps distance 0 and yields its own origin; a
        // distance of zero or less is warned about but still used.
        distance = -glm::dot(ray.origin, normal) / facing;
        if (distance <= 0) {
            _diagnostics.Warning(PlaneWarning);
        }
    }
    return ray.At(distance);
}

void CameraService::OnClick(glm::vec3 /*position*/, bool /*isDoubleClick*/, bool /*isLongTap*/) {}

void CameraService::OnDragStart(glm::vec3 /*position*/, bool /*isLongTap*/) {
    if (engine::SceneObject* target = _cameraTarget.Get()) {
        // The anchor for the whole drag: updates measure from here rather than from the previous
        // update, so errors do not add up.
        _startPos = target->GetTransform().Position();
    }
    SetBorders();
}

void CameraService::OnDragUpdate(glm::vec3 dragPosStart, glm::vec3 dragPosCurrent, glm::vec3 correctionOffset) {
    engine::SceneObject* target = _cameraTarget.Get();
    if (!target) {
        return;
    }
    // Both points are cast through the camera as it stands now, so its sideways travel during the
    // drag shifts them alike and drops out of the difference.
    const glm::vec3 from = GetPointOnPlane(dragPosStart);
    const glm::vec3 to = GetPointOnPlane(dragPosCurrent + correctionOffset);
    target->GetTransform().SetPosition(CheckBorders(to - from));
}

void CameraService::OnDragStop(glm::vec3 /*dragStopPos*/, glm::vec3 /*dragFinalMomentum*/) {}

void CameraService::OnPinchStart(glm::vec3 /*pinchCenter*/, float pinchDistance) {
    _startPitchDistance = pinchDistance;
}

void CameraService::OnPinchStop() { _startPitchDistance = 0; }

void CameraService::OnPinchUpdate(const input::PinchUpdateData& data) {
    const float previous = _startPitchDistance;
    const float current = data.pinchDistance;
    // The stored distance moves on with each update, so a step counts only the change since the
    // last one. With the perspective sensitivity at 30, fingers spreading from 0.3 to 0.4 take a
    // zoom of 10 down to 7, which is closer. OnPinchStart has to come first, or the step is
    // measured from 0.
    _startPitchDistance = current;
    switch (_cameraConfig.GetLensType()) {
        case LensType::Orthographic:
            _currZoom = std::clamp(_currZoom + (previous - current) * _cameraConfig.OrthographicZoomDeviceSensitivity(),
                                   _cameraConfig.MinDistance(), _cameraConfig.LensSize());
            break;
        case LensType::Perspective:
            _currZoom = std::clamp(_currZoom + (previous - current) * _cameraConfig.PerspectiveZoomDeviceSensitivity(),
                                   _cameraConfig.MinDistance(), _cameraConfig.MaxDistance());
            break;
        default:
            return;
    }
    ApplyZoom();
}

void CameraService::OnVirtualZoom(float mouseDelta) {
    const float upper =
        _cameraConfig.GetLensType() == LensType::Orthographic ? _cameraConfig.LensSize() : _cameraConfig.MaxDistance();
    // A positive delta brings the camera closer, five units for each unit of delta, within the
    // same limits as a pinch.
    _currZoom = std::clamp(_currZoom + mouseDelta * -5.0F, _cameraConfig.MinDistance(), upper);
    ApplyZoom();
}

void CameraService::ApplyZoom() {
    VirtualCamera* rig = _virtualCamera.Get();
    if (!rig) {
        return;
    }
    if (_cameraConfig.GetLensType() == LensType::Orthographic) {
        rig->SetOrthographicSize(_currZoom);
    } else if (_cameraConfig.GetLensType() == LensType::Perspective) {
        // A perspective zoom moves the camera along its line of view and leaves the lens alone.
        rig->Follower().followOffset = CalculateDistance(_currZoom);
    }
}

float CameraService::DistanceOfZoom(float value) const {
    // Maps 0 to the closest zoom and 1 to the farthest: with limits 5 and 10, 0.5 gives 7.5. Other
    // lens types get 0.
    value = std::clamp(value, 0.0F, 1.0F);
    const float lower = _cameraConfig.MinDistance();
    if (_cameraConfig.GetLensType() == LensType::Orthographic) {
        return lower + value * (_cameraConfig.LensSize() - lower);
    }
    if (_cameraConfig.GetLensType() == LensType::Perspective) {
        return lower + value * (_cameraConfig.MaxDistance() - lower);
    }
    return 0;
}

void CameraService::SetZoom(float value) {
    const float target = DistanceOfZoom(value);
    // A zoom still running is left to run; the later one writes last.
    _tweens.Value(*this, _currZoom, target, 1.0, [this](float zoom) {
        // Each step overwrites _currZoom, so a pinch made while the tween runs is replaced at its
        // next step.
        _currZoom = zoom;
        _diagnostics.Log(fmt::format("zoom {}", zoom));
        ApplyZoom();
    });
}

void CameraService::MoveToPosition(glm::vec3 position) {
    engine::SceneObject* target = _cameraTarget.Get();
    if (!target) {
        return;
    }
    engine::Transform& pose = target->GetTransform();
    _startPos = pose.Position();
    SetBorders();
    // The target keeps its own height; position.y is ignored. A drag under way places the target
    // anew at its next update.
    pose.SetPosition({std::clamp(position.x, _xLower, _xUpper), _startPos.y, std::clamp(position.z, _zLower, _zUpper)});
}

void CameraService::MoveToPositionInView(glm::vec3 position, float zoom, float viewHeight) {
    const VirtualCamera* rig = _virtualCamera.Get();
    const engine::SceneObject* target = _cameraTarget.Get();
    if (rig == nullptr || target == nullptr || _cameraConfig.GetLensType() != LensType::Perspective) {
        MoveToPosition(position);
        return;
    }
    // The ray through that height of the view, from the camera as it will stand, relative to the target. Moving the
    // target along the ground moves the ray's ground point with it, so the target goes where that point is the one
    // asked for.
    const engine::render::Camera* camera = rig->GetCamera();
    const glm::vec2 viewport = camera != nullptr ? camera->Viewport() : glm::vec2(0.0F);
    const float fieldOfView = rig->FieldOfViewFor(viewport.y > 0 ? viewport.x / viewport.y : 0.0F);
    // Turns the view height into a slope: 0 is the top edge, 0.5 the centre with slope 0, and 1
    // the bottom edge.
    const float up = (1.0F - 2.0F * std::clamp(viewHeight, 0.0F, 1.0F)) * std::tan(glm::radians(fieldOfView) / 2.0F);
    const glm::vec3 direction = ViewRotation(_cameraConfig.CameraAngles()) * glm::vec3(0.0F, up, -1.0F);
    // The zoom is used for the calculation and is not applied here; the point appears at the
    // wanted height once the camera stands at that zoom.
    const glm::vec3 eye = CalculateDistance(DistanceOfZoom(zoom));
    const float height = position.y - target->GetTransform().Position().y;
    // A ray that is level, or that meets the wanted height behind the camera, has no usable point,
    // so the target goes straight to the position.
    if (Approximately(direction.y) || (height - eye.y) / direction.y <= 0) {
        MoveToPosition(position);
        return;
    }
    // With the eye at (0, 5, 8.66), the direction (0, -0.5, -0.866) and a height of 2, the factor
    // is 6 and the seen point has z of about 3.46, so the target goes that far short of
    // position.z. MoveToPosition still clamps the result, so near the border the point may appear
    // elsewhere in the view.
    const glm::vec3 seen = eye + direction * ((height - eye.y) / direction.y);
    MoveToPosition({position.x - seen.x, position.y, position.z - seen.z});
}

}  // namespace core::camera
