/*
 * Ties the camera's tuning values to their names in content files and brings some of them into
 * range after reading.
 */
#include "core/camera/CameraConfig.h"

#include <algorithm>

#include "engine/assets/GlmFields.h"

namespace core::camera {

void CameraConfig::Describe(engine::Fields& f) {
    f("lensType", _lensType);
    f("lensSize", _lensSize);
    f("cameraAngles", _cameraAngles);
    f("followSmooth", _followSmooth);
    f("damping", _damping);
    f("zoomScale", _zoomScale);
    f("perspectiveZoomDeviceSensitivity", _perspectiveZoomDeviceSensitivity);
    f("orthographicZoomDeviceSensitivity", _orthographicZoomDeviceSensitivity);
    f("minDistance", _MinDistance);
    f("maxDistance", _MaxDistance);
    f("centerBounds", _centerBounds);
    f("sizeBounds", _sizeBounds);
    f("narrowestAspect", _narrowestAspect);
    // Writing leaves the values as they are. The distances are not adjusted here: minDistance must
    // not exceed maxDistance, or lensSize for an orthographic lens, because zooming clamps between
    // them.
    if (f.Reading()) {
        // The editor's sliders keep these within their ranges; files are held to the same.
        _followSmooth = std::clamp(_followSmooth, 0.0F, 0.999F);
        _damping = std::clamp(_damping, 0.0F, 20.0F);
        _zoomScale = std::clamp(_zoomScale, 0.0F, 1.0F);
        _narrowestAspect = std::max(_narrowestAspect, 0.0F);
    }
}

}  // namespace core::camera
