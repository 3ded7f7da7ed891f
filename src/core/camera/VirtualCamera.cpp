/*
 * Eases a camera towards a followed object plus an offset, then sets its rotation and lens. Each
 * LateUpdate computes the desired position, moves the smoothed position in _damped closer to it,
 * blends the two by the follow attachment and writes the result to the camera. _damped carries the
 * smoothing from frame to frame, and _placed tells whether it holds a usable value yet. The lens
 * is set last, from the camera's own viewport shape.
 */
#include "core/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/GlmFields.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/RefField.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace core::camera {
namespace {

// The share of the gap left after `delta` seconds: about 5% once `damping` seconds have passed.
float Remaining(float damping, float delta) { return damping <= 0 ? 0.0F : std::exp(-3.0F * delta / damping); }

}  // namespace

glm::quat ViewRotation(glm::vec3 anglesDegrees) {
    const glm::vec3 radians = glm::radians(anglesDegrees);
    // Roll applies first, then tilt, then pan about the world's vertical, so panning never tips
    // the horizon. The tilt is negated because a positive turn about x would raise the view.
    return glm::angleAxis(radians.y, glm::vec3(0, 1, 0)) * glm::angleAxis(-radians.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
}

glm::vec3 VirtualCamera::DesiredPosition() const {
    // With nothing to follow, the offset is taken from the world origin.
    const engine::SceneObject* follow = _follow.Get();
    const glm::vec3 target = follow ? follow->GetTransform().Position() : glm::vec3(0.0F);
    return target + _follower.followOffset;
}

void VirtualCamera::Describe(engine::Fields& f) {
    f("camera", _camera);
    f("follow", _follow);
    f("lensType", _lensType);
    f("orthographicSize", _orthographicSize);
    f("fieldOfView", _fieldOfView);
    f("narrowestAspect", _narrowestAspect);
    f("followOffset", _follower.followOffset);
    f("xDamping", _follower.xDamping);
    f("yDamping", _follower.yDamping);
    f("zDamping", _follower.zDamping);
    f("tilt", _recomposer.tilt);
    f("pan", _recomposer.pan);
    f("dutch", _recomposer.dutch);
    f("followAttachment", _recomposer.followAttachment);
    f("zoomScale", _recomposer.zoomScale);
}

void VirtualCamera::LateUpdate() {
    engine::render::Camera* camera = _camera.Get();
    if (!camera) {
        return;
    }
    const glm::vec3 desired = DesiredPosition();
    // The first frame has no earlier position to ease from, so it starts on the goal.
    if (!_placed) {
        _damped = desired;
        _placed = true;
    } else {
        const auto delta = static_cast<float>(Object().GetScene().Services().time.Delta());
        const glm::vec3 remaining(Remaining(_follower.xDamping, delta), Remaining(_follower.yDamping, delta),
                                  Remaining(_follower.zDamping, delta));
        // The decay is exponential, so two short frames leave the same gap as one long one. With
        // damping 1 and a delta of 0.1 s, exp(-0.3) leaves about 74% of the gap on that axis.
        _damped = desired + (_damped - desired) * remaining;
    }
    const float attachment = std::clamp(_recomposer.followAttachment, 0.0F, 1.0F);
    engine::Transform& pose = camera->GetTransform();
    pose.SetPosition(glm::mix(desired, _damped, attachment));
    pose.SetRotation(ViewRotation({_recomposer.tilt, _recomposer.pan, _recomposer.dutch}));
    ApplyLens(*camera);
}

float VirtualCamera::FieldOfViewFor(float aspect) const {
    // A zero scale would collapse the view to a point.
    const float fieldOfView = _fieldOfView * std::max(_recomposer.zoomScale, 0.01F);
    // An unknown aspect, passed as 0, keeps the plain angle. For 20 degrees, a narrowest aspect of
    // 0.5 and a screen of 0.4, the half-height tan(10°) grows by 1.25 and gives about 24.9
    // degrees.
    if (aspect <= 0 || aspect >= _narrowestAspect) {
        return fieldOfView;
    }
    // As wide across as the narrowest screen sees: the half-width at unit depth kept.
    const float halfHeight = std::tan(glm::radians(fieldOfView) / 2.0F) * _narrowestAspect / aspect;
    return glm::degrees(2.0F * std::atan(halfHeight));
}

void VirtualCamera::ApplyLens(engine::render::Camera& camera) const {
    const float scale = std::max(_recomposer.zoomScale, 0.01F);
    camera.lens.orthographic = _lensType == LensType::Orthographic;
    camera.lens.orthographicSize = _orthographicSize * scale;
    const glm::vec2 viewport = camera.Viewport();
    camera.lens.fieldOfView = FieldOfViewFor(viewport.y > 0 ? viewport.x / viewport.y : 0.0F);
}

}  // namespace core::camera
