#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Scenes;
}

namespace engine::render {

class Cameras;

/// A half line in world space, as touches and markers cast it.
struct Ray {
    glm::vec3 origin{0.0F};
    glm::vec3 direction{0.0F, 0.0F, -1.0F};

    glm::vec3 At(float distance) const { return origin + direction * distance; }
};

/// How a camera projects: perspective with a vertical field of view, or orthographic with a half height.
/// Both values are kept whichever mode is on, so a rig can read the orthographic size of a perspective camera.
struct Lens {
    bool orthographic = false;
    float fieldOfView = 60;  // degrees, vertical
    float orthographicSize = 5;
    float nearClip = 0.3F;
    float farClip = 1000;

    glm::mat4 Projection(float aspect) const;
    void Describe(Fields& f);
};

/// A camera as one frame sees it: lens, pose and the pixel size of what it draws into. Pure maths, no graphics
/// library, so stepping code (touch rays, marker positions) gives the same answers with no window.
/// The camera looks down its own -z with +y up. Screen points are pixels from the bottom left, y up, as input
/// reports them.
struct CameraView {
    Lens lens;
    glm::mat4 cameraToWorld{1.0F};
    glm::vec2 viewport{1.0F};

    float Aspect() const { return viewport.y > 0 ? viewport.x / viewport.y : 1.0F; }
    glm::mat4 ViewMatrix() const;
    glm::mat4 ViewProjection() const;
    glm::vec3 Position() const { return glm::vec3(cameraToWorld[3]); }
    glm::vec3 Forward() const { return -glm::normalize(glm::vec3(cameraToWorld[2])); }
    /// From the near plane through the pixel, of unit length.
    Ray ScreenPointToRay(glm::vec2 pixel) const;
    /// Pixels (x, y up) and, in z, the distance in front of the camera; z is negative behind it.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
};

/// A camera in the scene: its object's transform places it, its lens projects, and what it draws into sets its
/// aspect. The world's camera and the chest's view camera are both these.
class Camera : public Component {
public:
    Lens lens;

    Camera() = default;
    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Describe(Fields& f) override { lens.Describe(f); }

    /// The pixel size of the target; the screen for the main camera, a rectangle of the interface for a view.
    void SetViewport(glm::vec2 pixels) { _viewport = pixels; }
    glm::vec2 Viewport() const { return _viewport; }

    CameraView View() const;
    glm::mat4 ViewProjection() const { return View().ViewProjection(); }
    Ray ScreenPointToRay(glm::vec2 pixel) const { return View().ScreenPointToRay(pixel); }
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const { return View().WorldToScreenPoint(world); }
    float OrthographicSize() const { return lens.orthographicSize; }
    bool Orthographic() const { return lens.orthographic; }

private:
    void Leave();

    glm::vec2 _viewport{540.0F, 960.0F};
    Ref<Cameras> _cameras;  // set while the camera is switched on
};

/// The pose of a camera at `target + distance * (direction of yaw and pitch)`, looking at `target`; yaw turns
/// about y from +z, pitch lifts above the ground, both in degrees.
glm::mat4 OrbitPose(glm::vec3 target, float yawDegrees, float pitchDegrees, float distance);

/// The camera that draws the world: the first active one in the active scene, then the other loaded scenes, then
/// the project scene; within a scene, the first met walking its objects depth first, an object before its children.
Camera* FindMainCamera(Scenes& scenes);

}  // namespace engine::render
