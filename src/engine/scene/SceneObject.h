#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/runtime/Owner.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefField.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

/// A node of the scene tree: a name, a transform, components, an active flag and a layer. It belongs to its scene;
/// `Destroy` takes effect at the end of the frame, and `Ref`s to it or its components then read as empty.
class SceneObject : public Owner {
public:
    SceneObject(Scene& scene, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) {
        _name = std::move(name);
        _transform.NoteTreeChange();  // a path may now lead to it
    }
    /// Unique among the live objects of a game; stable for the object's life.
    std::int32_t InstanceId() const { return _instanceId; }
    Scene& GetScene() const { return _scene; }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    /// The names from the scene root down to this object, joined by slashes.
    std::string Path() const;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    /// Destroys the object and its children at the end of this frame. Calling it again is harmless.
    void Destroy();
    bool Destroying() const { return _destroying; }

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    /// Adds a component built elsewhere (by a template or the type registry).
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }
    /// Removes the component at the end of the frame.
    void RemoveComponent(Component& component);

    /// The first component that is a `T` (a class or an interface).
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* found = dynamic_cast<T*>(c.get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : _components) {
            if (auto* match = dynamic_cast<T*>(c.get())) {
                found.push_back(match);
            }
        }
        return found;
    }
    /// Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        T* found = nullptr;
        VisitDepthFirst(includeInactive, [&](SceneObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> found;
        VisitDepthFirst(includeInactive, [&](SceneObject& o) {
            for (T* c : o.GetComponents<T>()) {
                found.push_back(c);
            }
            return true;
        });
        return found;
    }
    /// The nearest `T` on this object or its ancestors.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Visits this object and its descendants depth first until `visit` returns false.
    template <class F>
    bool VisitDepthFirst(bool includeInactive, F&& visit) {
        if (!includeInactive && !ActiveInHierarchy()) {
            return true;
        }
        if (!visit(*this)) {
            return false;
        }
        for (Transform* child : _transform.Children()) {
            if (!child->Object().VisitDepthFirst(includeInactive, visit)) {
                return false;
            }
        }
        return true;
    }

private:
    friend class Scene;
    friend class Transform;
    friend class Physics;
    Component& Attach(std::unique_ptr<Component> component);

    Scene& _scene;
    std::string _name;
    std::int32_t _instanceId = 0;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    /// Under construction by a copy or a template: not active until it has been injected.
    bool _pending = false;
    bool _destroying = false;
    /// Taken into the end-of-frame collection's list of objects to go.
    bool _collected = false;
    // Trigger calls (bits of `TriggerCall`) that the physics step found none of the components to hear; only a
    // component added can hear them again.
    std::uint8_t _unheardTriggers = 0;
};

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const Transform* t = &_transform; t; t = t->Parent()) {
        if (T* found = t->Object().GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* detail::RefSlot<T>::FirstOf(SceneObject& object) {
    return object.GetComponent<T>();
}

}  // namespace engine
