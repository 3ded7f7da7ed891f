#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/render/Cameras.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace engine::render {

CameraView Camera::View() const { return {lens, GetTransform().LocalToWorld(), _viewport}; }

void Cameras::Add(Camera& camera) {
    if (std::ranges::find(_live, &camera) == _live.end()) {
        _live.push_back(&camera);
    }
}

void Cameras::Remove(const Camera& camera) { std::erase(_live, &camera); }

Camera::~Camera() { Leave(); }

void Camera::OnEnable() {
    if (!_cameras) {
        Cameras& cameras = Object().GetScene().Services().cameras;
        cameras.Add(*this);
        _cameras = &cameras;
    }
}

void Camera::OnDisable() { Leave(); }

void Camera::OnDestroy() { Leave(); }

void Camera::Leave() {
    if (Cameras* cameras = _cameras.Get()) {
        cameras->Remove(*this);
    }
    _cameras = nullptr;
}

namespace {

/// Where an object stands in a depth-first walk of its scene: its root's place among the roots, then its place
/// among its parent's children at each level down. An object comes before everything below it.
std::vector<std::size_t> TreePlace(const SceneObject& object, const std::vector<SceneObject*>& roots) {
    std::vector<std::size_t> place;
    const Transform* at = &object.GetTransform();
    while (const Transform* parent = at->Parent()) {
        const std::vector<Transform*>& siblings = parent->Children();
        place.push_back(static_cast<std::size_t>(std::ranges::find(siblings, at) - siblings.begin()));
        at = parent;
    }
    place.push_back(static_cast<std::size_t>(std::ranges::find(roots, &at->Object()) - roots.begin()));
    std::ranges::reverse(place);
    return place;
}

/// A component's place among its object's components.
std::size_t ComponentPlace(const Component& component) {
    const auto& components = component.Object().Components();
    return static_cast<std::size_t>(
        std::ranges::find_if(components, [&](const auto& c) { return c.get() == &component; }) - components.begin());
}

}  // namespace

Camera* FindMainCamera(Scenes& scenes) {
    // Asked every frame, when most often one camera is on, in the active scene or the project's: that one needs no
    // ranking, and the walk below builds lists.
    Camera* only = nullptr;
    int on = 0;
    for (Camera* camera : scenes.ProjectScene().Services().cameras.Live()) {
        if (camera->ActiveAndEnabled()) {
            only = camera;
            ++on;
        }
    }
    if (on == 0) {
        return nullptr;
    }
    if (on == 1) {
        const Scene* own = &only->Object().GetScene();
        if (own == scenes.Active() || own == &scenes.ProjectScene()) {
            return only;
        }
    }
    std::vector<Scene*> order;
    if (Scene* active = scenes.Active()) {
        order.push_back(active);
    }
    for (Scene* scene : scenes.Loaded()) {
        order.push_back(scene);
    }
    order.push_back(&scenes.ProjectScene());

    Camera* best = nullptr;
    std::size_t bestScene = 0;
    std::vector<std::size_t> bestPlace;
    std::size_t bestComponent = 0;
    for (Camera* camera : scenes.ProjectScene().Services().cameras.Live()) {
        if (!camera->ActiveAndEnabled()) {
            continue;
        }
        Scene* own = &camera->Object().GetScene();
        const auto scene = static_cast<std::size_t>(std::ranges::find(order, own) - order.begin());
        if (scene == order.size() || (best && scene > bestScene)) {
            continue;
        }
        std::vector<std::size_t> place = TreePlace(camera->Object(), own->Roots());
        const std::size_t component = ComponentPlace(*camera);
        const bool earlier =
            !best || scene < bestScene || place < bestPlace || (place == bestPlace && component < bestComponent);
        if (earlier) {
            best = camera;
            bestScene = scene;
            bestPlace = std::move(place);
            bestComponent = component;
        }
    }
    return best;
}

}  // namespace engine::render
