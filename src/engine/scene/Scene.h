#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

class Container;
class EngineServices;
class SceneTemplate;

/// One loaded scene: a tree of objects with the container that serves them. The project-wide scene holds the
/// objects of the project-wide container and lives as long as the game.
/// Objects are created active unless made under an inactive parent. Destruction requested during a frame takes
/// effect at its end (`CollectDestroyed`), children before parents, components in reverse order of adding.
class Scene {
public:
    Scene(EngineServices& services, std::string path);
    ~Scene();

    const std::string& Path() const { return _path; }
    EngineServices& Services() const { return _services; }

    /// The container that injects this scene's objects; set when the scene's context is built.
    Container* GetContainer() const { return _container; }
    void SetContainer(Container* container) { _container = container; }

    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    /// Copies a live object with its children and components; references between the copied objects are remapped
    /// to the copies. The copy is injected from `container` (and from a context on the copy itself, whose parent is
    /// `container`) before its components awake.
    SceneObject& Instantiate(SceneObject& original, Transform* parent, Container& container);
    /// Builds a template asset as new objects; the same injection rules apply.
    SceneObject& Instantiate(const SceneTemplate& source, Transform* parent, Container& container);

    std::vector<SceneObject*> Roots() const;
    /// Every live object, depth first from the roots in order.
    std::vector<SceneObject*> AllObjects(bool includeInactive = true) const;
    SceneObject* Find(std::string_view path) const;

    /// Frame phases, called by the engine's loop in this order.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void CollectDestroyed();

    /// Destroys every object now; used when the scene is unloaded or the game ends.
    void DestroyAll();

private:
    friend class SceneObject;
    friend class Transform;
    friend class Component;
    struct Impl;
    std::vector<Transform*>& RootList();
    /// Brings the components of `object` and its descendants in line with their activity in the hierarchy.
    void Refresh(SceneObject& object);
    void Enliven(Component& component);
    void Deaden(Component& component);
    void Register(Component& component);
    void MarkDestroyed(SceneObject& object);
    void MarkRemoved(Component& component);
    SceneObject& Make(std::string name, Transform* parent, bool pending);
    /// Injects objects made by a copy or a template, then lets them activate.
    void Activate(const std::vector<SceneObject*>& roots, Container& container);
    /// Makes the template's objects, not yet active, with their fields and references set.
    std::vector<SceneObject*> Build(const SceneTemplate& source, Transform* parent);
    friend class Scenes;

    EngineServices& _services;
    std::string _path;
    Container* _container = nullptr;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
