/*
 * Builds projection and view matrices and uses them to convert between viewport pixels and world
 * space. ViewProjection joins the lens's projection to the inverse of cameraToWorld, and both
 * screen conversions go through it, so they agree with each other.
 */
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"

namespace engine::render {

glm::mat4 Lens::Projection(float aspect) const {
    if (orthographic) {
        // The size is half the visible height: size 5 at aspect 2 spans -10 to 10 across and -5 to
        // 5 up.
        const float h = orthographicSize;
        return glm::ortho(-h * aspect, h * aspect, -h, h, nearClip, farClip);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

void Lens::Describe(Fields& f) {
    f("orthographic", orthographic);
    f("fieldOfView", fieldOfView);
    f("orthographicSize", orthographicSize);
    f("nearClip", nearClip);
    f("farClip", farClip);
}

glm::mat4 CameraView::ViewMatrix() const { return glm::inverse(cameraToWorld); }

glm::mat4 CameraView::ViewProjection() const { return lens.Projection(Aspect()) * ViewMatrix(); }

Ray CameraView::ScreenPointToRay(glm::vec2 pixel) const {
    // Pixel (600, 300) in an 800 by 600 viewport becomes (0.5, 0).
    const glm::vec2 ndc = pixel / viewport * 2.0F - 1.0F;
    const glm::mat4 inverse = glm::inverse(ViewProjection());
    const glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1, 1);
    const glm::vec4 farPoint = inverse * glm::vec4(ndc, 1, 1);
    const glm::vec3 from = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 to = glm::vec3(farPoint) / farPoint.w;
    return {from, glm::normalize(to - from)};
}

glm::vec3 CameraView::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec4 clip = ViewProjection() * glm::vec4(world, 1);
    // View space looks down -z, so the sign is flipped to make depth positive in front of the
    // camera.
    const float depth = -(ViewMatrix() * glm::vec4(world, 1)).z;
    // A point in the camera's own plane has w near zero, which must not reach the division.
    const float w = std::abs(clip.w) > 1e-12F ? clip.w : 1e-12F;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    return {(ndc * 0.5F + 0.5F) * viewport, depth};
}

glm::mat4 OrbitPose(glm::vec3 target, float yawDegrees, float pitchDegrees, float distance) {
    const float yaw = glm::radians(yawDegrees);
    const float pitch = glm::radians(pitchDegrees);
    const glm::vec3 eye = target + distance * glm::vec3(std::sin(yaw) * std::cos(pitch), std::sin(pitch),
                                                        std::cos(yaw) * std::cos(pitch));
    // lookAt maps world to camera, so its inverse is the camera's pose.
    return glm::inverse(glm::lookAt(eye, target, glm::vec3(0, 1, 0)));
}

}  // namespace engine::render
