/*
 * Once a frame the shared LateUpdate asks the subclass for a scale, then copies the rotation of
 * one referenced object and follows the position of another. Either reference may be empty, and
 * that part of the transform then stays as last set; without a camera nothing is touched.
 */
#include "screens/world/WorldUi.h"

#include <algorithm>

#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"

namespace screens::world {

void WorldUiBillboard::Describe(engine::Fields& f) {
    f("multiplierScale", multiplierScale);
    f("_targetLookAt", _targetLookAt);
    f("_targetBind", _targetBind);
    if (f.BeginObject("_offsetBind")) {
        f("x", _offsetBind.x);
        f("y", _offsetBind.y);
        f("z", _offsetBind.z);
        f.EndObject();
    }
}

void WorldUiBillboard::LateUpdate() {
    const engine::render::Camera* camera = _cam.Get();
    if (camera == nullptr) {
        return;
    }
    const float scale = ScaleFor(*camera);
    GetTransform().SetLocalScale(glm::vec3(scale));
    if (const engine::SceneObject* lookAt = _targetLookAt.Get()) {
        GetTransform().SetRotation(lookAt->GetTransform().Rotation());
    }
    if (const engine::SceneObject* bind = _targetBind.Get()) {
        GetTransform().SetPosition(bind->GetTransform().Position() + _offsetBind);
    }
}

WorldUiBillboard& WorldUiBillboard::SetPosition(glm::vec3 position) {
    GetTransform().SetPosition(position);
    return *this;
}

WorldUiBillboard& WorldUiBillboard::SetLookAtCamera() {
    if (engine::render::Camera* camera = _cam.Get()) {
        _targetLookAt = engine::Ref<engine::SceneObject>(&camera->Object());
    }
    return *this;
}

// The offset is taken from where the billboard stands now, so SetPosition belongs before Bind;
// after it, a new position lasts only until the next LateUpdate.
WorldUiBillboard& WorldUiBillboard::Bind(engine::SceneObject& target) {
    _targetBind = engine::Ref<engine::SceneObject>(&target);
    _offsetBind = GetTransform().Position() - target.GetTransform().Position();
    return *this;
}

void WorldUi::Construct(engine::render::Camera& camera) {
    _cam = engine::Ref<engine::render::Camera>(&camera);
    SetLookAtCamera();
}

// At the default 0.05 an orthographic size of 10 gives 0.5, and from 20 upwards the scale stays at
// 1.
float WorldUi::ScaleFor(const engine::render::Camera& camera) const {
    return std::clamp(multiplierScale * camera.OrthographicSize(), 0.0F, 1.0F);
}

// At the default 0.005 a distance of 160 gives 0.8; below 100 the scale stays at 0.5, beyond 220
// at 1.1.
float DistanceWorldUi::ScaleFor(const engine::render::Camera& camera) const {
    const float distance = glm::distance(GetTransform().Position(), camera.GetTransform().Position());
    return std::clamp(multiplierScale * distance, 0.5F, 1.1F);
}

}  // namespace screens::world
