/*
 * Resolves the model a renderer shows, keeps the poses of its moved parts and collects both, with
 * particles, into a WorldFrame. GatherWorld reads what GetModel and SetPartPose left behind, so a
 * pose set before it runs is in that frame.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/WorldFrame.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine::render {

void MeshRenderer::Describe(Fields& f) {
    f("model", model);
    f("static", isStatic);
}

const Model* MeshRenderer::GetModel() {
    // The pointer is kept once found, so a later change to `model` has no effect until
    // SetModel(nullptr) clears it.
    if (_model == nullptr && !model.empty()) {
        _model = Object().GetScene().Services().assets.Load<Model>(model);
    }
    return _model;
}

void MeshRenderer::SetModel(const Model* built) {
    _model = built;
    // Poses are indexed by the old model's part order and would land on the wrong parts of a new
    // one.
    _poses.clear();
}

bool MeshRenderer::SetPartPose(std::string_view part, const glm::mat4& local) {
    const Model* shown = GetModel();
    if (shown == nullptr) {
        return false;
    }
    for (std::size_t i = 0; i < shown->parts.size(); ++i) {
        if (shown->parts[i].name != part) {
            continue;
        }
        // The first move fills in every part's rest pose, so parts not yet moved stay in place.
        // Slot 0 is the root, hence i + 1 below.
        if (_poses.empty()) {
            _poses.push_back(glm::mat4(1.0F));
            for (const Part& p : shown->parts) {
                _poses.push_back(PoseMatrix(p.position, p.rotation, p.scale));
            }
        }
        _poses[i + 1] = local;
        return true;
    }
    return false;
}

void GatherWorld(const std::vector<Scene*>& scenes, const Camera& camera, WorldFrame& frame) {
    frame.camera = camera.View();
    // The frame is refilled on each call, so leftovers must go first.
    frame.items.clear();
    frame.particles.clear();
    for (Scene* scene : scenes) {
        for (SceneObject* object : scene->AllObjects(false)) {
            for (MeshRenderer* renderer : object->GetComponents<MeshRenderer>()) {
                if (!renderer->Enabled()) {
                    continue;
                }
                if (const Model* shown = renderer->GetModel()) {
                    frame.items.push_back(
                        {shown, object->GetTransform().LocalToWorld(), renderer->isStatic, renderer->PartPoses()});
                }
            }
            for (ParticleEmitter* emitter : object->GetComponents<ParticleEmitter>()) {
                if (emitter->Enabled()) {
                    emitter->System().AppendSprites(frame.particles);
                }
            }
        }
    }
}

}  // namespace engine::render
