#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/scene/Transform.h"

namespace game::world {

/// Makes scene objects from templates with their dependencies filled in, for code that places things in the world.
class IGameObjectFactory {
public:
    virtual ~IGameObjectFactory() = default;

    /// The template at the resource path, built under `parent`.
    virtual engine::SceneObject& Create(std::string_view path, engine::Transform* parent) = 0;
    virtual engine::SceneObject& Create(const engine::SceneTemplate& prefab) = 0;
    /// Builds the template that `reference` names and hands it to `onCreated`, or hands it null when there is no such
    /// template; `marker` is where the object is meant to go, for the message.
    virtual void Create(const std::string& reference, std::function<void(engine::SceneObject*)> onCreated,
                        const engine::SceneObject& marker) = 0;
};

}  // namespace game::world
