#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/container/Container.h"
#include "engine/scene/Scene.h"

namespace core::startup {

/// Makes objects with their dependencies: copies of scene-object templates, injected from the creator's container,
/// and plain objects through their constructors. An object made by a creator sees the bindings of that creator's
/// container and of its ancestors, so a scope that makes objects needing its own services binds a creator of its own.
class ICreator {
public:
    virtual ~ICreator() = default;

    virtual engine::SceneObject& InstantiatePrefab(engine::SceneObject& prefab) = 0;
    virtual engine::SceneObject& InstantiatePrefab(engine::SceneObject& prefab, engine::Transform* parent) = 0;
    virtual engine::SceneObject& InstantiatePrefab(engine::SceneObject& prefab, glm::vec3 position, glm::quat rotation,
                                                   engine::Transform* parent) = 0;
    virtual engine::SceneObject& InstantiatePrefab(const engine::SceneTemplate& prefab, engine::Transform* parent) = 0;

    /// The container objects are built from.
    virtual engine::Container& GetContainer() = 0;

    /// A new `T` through its constructor: each parameter takes the first unused argument that fits it, the rest
    /// come from the creator's container.
    template <class T, class... A>
    std::unique_ptr<T> Instantiate(A&&... args) {
        return GetContainer().Instantiate<T>(std::forward<A>(args)...);
    }
};

/// The creator over one container. Copies are placed in the scene of the object they copy (templates: the
/// container's scene).
class CreatorInDiContainer : public ICreator {
public:
    ENGINE_INJECT(CreatorInDiContainer(engine::Container& container)) : _diContainer(container) {}

    engine::SceneObject& InstantiatePrefab(engine::SceneObject& prefab) override {
        return InstantiatePrefab(prefab, nullptr);
    }
    engine::SceneObject& InstantiatePrefab(engine::SceneObject& prefab, engine::Transform* parent) override {
        return prefab.GetScene().Instantiate(prefab, parent, _diContainer);
    }
    engine::SceneObject& InstantiatePrefab(engine::SceneObject& prefab, glm::vec3 position, glm::quat rotation,
                                           engine::Transform* parent) override {
        engine::SceneObject& copy = InstantiatePrefab(prefab, parent);
        copy.GetTransform().SetPosition(position);
        copy.GetTransform().SetRotation(rotation);
        return copy;
    }
    engine::SceneObject& InstantiatePrefab(const engine::SceneTemplate& prefab, engine::Transform* parent) override;

    engine::Container& GetContainer() override { return _diContainer; }

private:
    engine::Container& _diContainer;
};

}  // namespace core::startup
