/*
 * Creates scene objects from templates, with all three Create overloads ending in Build, which
 * passes the container to the scene. They differ in how they treat a missing template: the path
 * overload throws, while the reference overload logs an error and hands its callback null.
 */
#include "game/world/GameObjectFactory.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/scene/Scene.h"
#include "game/world/MarkerPath.h"

namespace game::world {

engine::SceneObject& GameObjectFactory::Build(const engine::SceneTemplate& prefab, engine::Transform* parent) {
    // A parent decides the scene, so the new object lands beside it; the container's scene serves
    // only when there is no parent.
    engine::Scene* scene = parent ? &parent->Object().GetScene() : _diContainer.GetScene();
    if (!scene) {
        throw std::logic_error("no scene to build \"" + prefab.Path() + "\" in");
    }
    return scene->Instantiate(prefab, parent, _diContainer);
}

engine::SceneObject& GameObjectFactory::Create(std::string_view path, engine::Transform* parent) {
    const auto* prefab = _assetProvider.GetAsset<engine::SceneTemplate>(path);
    if (!prefab) {
        throw std::runtime_error("no template at \"" + std::string(path) + "\"");
    }
    return Build(*prefab, parent);
}

engine::SceneObject& GameObjectFactory::Create(const engine::SceneTemplate& prefab) {
    engine::SceneObject& created = Build(prefab, nullptr);
    OnObjectCreated.Raise(created);
    return created;
}

void GameObjectFactory::Create(const std::string& reference, std::function<void(engine::SceneObject*)> onCreated,
                               const engine::SceneObject& marker) {
    const auto* prefab = reference.empty() ? nullptr : _assetProvider.GetAsset<engine::SceneTemplate>(reference);
    if (!prefab) {
        // The platform's separator is for the message only; marker keys use "/" everywhere, so on
        // Windows the two look different.
        const std::string separator(1, std::filesystem::path::preferred_separator);
        _diagnostics.Error("Please check addressable asset reference on " + MarkerPath(marker, separator));
        if (onCreated) {
            onCreated(nullptr);
        }
        return;
    }
    engine::SceneObject& created = Build(*prefab, nullptr);
    // Listeners hear of the object before the requester's callback receives it.
    OnObjectCreated.Raise(created);
    // The callback is optional, and calling an empty std::function would throw.
    if (onCreated) {
        onCreated(&created);
    }
}

}  // namespace game::world
