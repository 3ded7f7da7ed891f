/*
 * Builds and tears down a scene object and changes its state. Activation, destruction and removal
 * of components are handed on to the scene, while a new component joins the object's list at once
 * and is then registered with the scene.
 */
#include "engine/scene/SceneObject.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScenePath.h"
#include "engine/scene/Scenes.h"

namespace engine {

// The transform receives this object before the members declared after it exist, so its
// constructor can't use the component list.
SceneObject::SceneObject(Scene& scene, std::string name)
    : _scene(scene), _name(std::move(name)), _instanceId(scene.Services().scenes.NextInstanceId()), _transform(*this) {}

SceneObject::~SceneObject() {
    EndLife();
    // Components go in reverse order of adding; each still sees the ones added before it.
    while (!_components.empty()) {
        _components.pop_back();
    }
}

std::string SceneObject::Path() const {
    std::string path = _name;
    // Walks up from the parent and puts each name in front: "Loaders" becomes "Line1/Loaders".
    for (const Transform* t = _transform.Parent(); t; t = t->Parent()) {
        path = t->Object().Name() + "/" + path;
    }
    return path;
}

bool SceneObject::ActiveInHierarchy() const { return _activeInHierarchy; }

void SceneObject::SetActive(bool active) {
    if (active == _activeSelf) {
        return;
    }
    _activeSelf = active;
    _scene.Refresh(*this);
}

void SceneObject::Destroy() {
    if (_destroying) {
        return;
    }
    _scene.MarkDestroyed(*this);
}

void SceneObject::RemoveComponent(Component& component) {
    if (component._object != this) {
        throw std::invalid_argument("the component to remove is not on " + ScenePath(*this));
    }
    _scene.MarkRemoved(component);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    if (added._object) {
        throw std::invalid_argument("a component belongs to one object");
    }
    // The owner is set before `Register`, so the scene receives a component that knows its object.
    added._object = this;
    _components.push_back(std::move(component));
    _transform.NoteTreeChange();
    _unheardTriggers = 0;
    _scene.Register(added);
    return added;
}

}  // namespace engine
