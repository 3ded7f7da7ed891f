#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/camera/CameraConfig.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

namespace core::camera {

/// The rotation of a view tilted down by x degrees, panned about the vertical by y and rolled by z. Untilted, a
/// camera looks along -z; panned by 90 degrees it looks along -x.
glm::quat ViewRotation(glm::vec3 anglesDegrees);

/// Where the rig holds the camera relative to what it follows, and how slowly it catches up on each world axis
/// (seconds; 0 follows at once).
struct FramingFollower {
    glm::vec3 followOffset{0.0F};
    float xDamping = 1;
    float yDamping = 1;
    float zDamping = 1;
};

/// The view's composition on top of the follower: the angles it looks at the target from, how much of the
/// follower's smoothing reaches the view (0: none, the camera sits exactly at its place; towards 1: all of it),
/// and a factor on the lens's field of view or orthographic size.
struct Recomposer {
    float tilt = 0;
    float pan = 0;
    float dutch = 0;
    float followAttachment = 1;
    float zoomScale = 1;
};

/// The rig that flies the world camera. Other code never moves the camera: it moves the object the rig follows
/// and sets the rig's offset, and each frame, after everything else has moved, the rig eases the camera towards
/// the target plus that offset and turns it by the recomposer's angles. Placed for the first time, or after being
/// switched on again, it jumps there at once.
class VirtualCamera : public engine::Component {
public:
    VirtualCamera() : engine::Component(engine::Frames::LateUpdate) {}

    engine::render::Camera* GetCamera() const { return _camera.Get(); }
    void SetCamera(engine::render::Camera* camera) { _camera = camera; }
    engine::SceneObject* Follow() const { return _follow.Get(); }
    void SetFollow(engine::SceneObject* follow) { _follow = follow; }

    LensType GetLensType() const { return _lensType; }
    void SetLensType(LensType type) { _lensType = type; }
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float FieldOfView() const { return _fieldOfView; }
    /// A screen narrower than this (width over height) has its field of view widened so that it sees as far to
    /// each side as a screen of this shape; 0 never widens.
    void SetNarrowestAspect(float aspect) { _narrowestAspect = aspect; }
    /// The vertical field of view, in degrees, that the camera gets on a screen of this width over height.
    float FieldOfViewFor(float aspect) const;

    FramingFollower& Follower() { return _follower; }
    Recomposer& GetRecomposer() { return _recomposer; }

    /// Where the camera is headed: the target plus the offset.
    glm::vec3 DesiredPosition() const;

    void Describe(engine::Fields& f) override;
    void OnEnable() override { _placed = false; }
    void LateUpdate() override;

private:
    void ApplyLens(engine::render::Camera& camera) const;

    engine::Ref<engine::render::Camera> _camera;
    engine::Ref<engine::SceneObject> _follow;
    LensType _lensType = LensType::Perspective;
    float _orthographicSize = 10;
    float _fieldOfView = 20;
    float _narrowestAspect = 0;
    FramingFollower _follower;
    Recomposer _recomposer;
    glm::vec3 _damped{0.0F};
    bool _placed = false;
};

}  // namespace core::camera
