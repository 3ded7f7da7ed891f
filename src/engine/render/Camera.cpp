#include "engine/render/Camera.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace engine::render {

CameraView Camera::View() const { return {lens, GetTransform().LocalToWorld(), _viewport}; }

Camera* FindMainCamera(Scenes& scenes) {
    std::vector<Scene*> order;
    if (Scene* active = scenes.Active()) {
        order.push_back(active);
    }
    for (Scene* scene : scenes.Loaded()) {
        order.push_back(scene);
    }
    order.push_back(&scenes.ProjectScene());
    for (Scene* scene : order) {
        for (SceneObject* root : scene->Roots()) {
            for (Camera* camera : root->GetComponentsInChildren<Camera>()) {
                if (camera->ActiveAndEnabled()) {
                    return camera;
                }
            }
        }
    }
    return nullptr;
}

}  // namespace engine::render
