#pragma once

#include <glm/glm.hpp>

#include "engine/assets/Asset.h"

namespace core::camera {

/// How the rig's lens projects. The camera service acts on the orthographic and perspective modes only.
enum class LensType { None = 0, Orthographic = 1, Perspective = 2, Physical = 3 };

/// The world camera's tuning: lens, viewing angles, smoothing, how strongly a pinch zooms, the zoom limits and the
/// box within which the camera's target may move.
class CameraConfig : public engine::Asset {
public:
    LensType GetLensType() const { return _lensType; }
    float LensSize() const { return _lensSize; }
    /// Degrees: x tilts the view down, y pans it about the vertical, z rolls it.
    glm::vec3 CameraAngles() const { return _cameraAngles; }
    float FollowSmooth() const { return _followSmooth; }
    float Damping() const { return _damping; }
    float ZoomScale() const { return _zoomScale; }
    float PerspectiveZoomDeviceSensitivity() const { return _perspectiveZoomDeviceSensitivity; }
    float OrthographicZoomDeviceSensitivity() const { return _orthographicZoomDeviceSensitivity; }
    float MinDistance() const { return _MinDistance; }
    float MaxDistance() const { return _MaxDistance; }
    glm::vec3 CenterBounds() const { return _centerBounds; }
    glm::vec3 SizeBounds() const { return _sizeBounds; }
    /// Width over height of the narrowest screen that sees the view as configured: a narrower one widens the field
    /// of view so that it sees as far to each side as that screen would. 0: never widened.
    float NarrowestAspect() const { return _narrowestAspect; }

    void Describe(engine::Fields& f) override;

private:
    LensType _lensType = LensType::Perspective;
    float _lensSize = 20;
    glm::vec3 _cameraAngles{30.0F, 0.0F, 0.0F};
    float _followSmooth = 0.4F;
    float _damping = 1;
    float _zoomScale = 1;
    float _perspectiveZoomDeviceSensitivity = 30;
    float _orthographicZoomDeviceSensitivity = 20;
    float _MinDistance = 5;  // NOLINT: the limits keep the names content files know
    float _MaxDistance = 10;
    glm::vec3 _centerBounds{0.0F, 15.0F, 0.0F};
    glm::vec3 _sizeBounds{60.0F, 30.0F, 60.0F};
    float _narrowestAspect = 0;
};

}  // namespace core::camera
