#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {
class Scene;
}

namespace engine::render {

class Model;
class Camera;
struct WorldFrame;

/// Shows a model at its object's transform. Static ones (buildings, trees, the ground) are merged into the world
/// and cast baked shadows; the rest move, are drawn as instances of their model and get a blob shadow. Animation
/// moves the model's named parts through `SetPartPose`.
class MeshRenderer : public Component {
public:
    std::string model;  // resource path
    bool isStatic = false;

    void Describe(Fields& f) override;

    /// The model, loaded by path on first use unless one was given in code.
    const Model* GetModel();
    void SetModel(const Model* built);

    /// The part's local transform under its parent; false when the model has no part of that name.
    bool SetPartPose(std::string_view part, const glm::mat4& local);
    /// Each part's local transform, the root first; empty until a part is moved.
    const std::vector<glm::mat4>& PartPoses() const { return _poses; }

private:
    const Model* _model = nullptr;
    std::vector<glm::mat4> _poses;
};

/// Collects what the camera sees of the active scene objects: every enabled mesh renderer and particle emitter.
void GatherWorld(const std::vector<Scene*>& scenes, const Camera& camera, WorldFrame& frame);

}  // namespace engine::render
