/*
 * Builds template copies, which have no scene of their own to be placed in.
 */
#include "core/startup/ICreator.h"

#include "engine/scene/SceneTemplate.h"

#include <stdexcept>

namespace core::startup {

engine::SceneObject& CreatorInDiContainer::InstantiatePrefab(const engine::SceneTemplate& prefab,
                                                             engine::Transform* parent) {
    // The parent's scene wins; the container's counts only without a parent. Dependencies come
    // from this creator's container either way.
    engine::Scene* scene = parent ? &parent->Object().GetScene() : _diContainer.GetScene();
    if (!scene) {
        throw std::logic_error("the creator of " + _diContainer.Name() + " has no scene to build \"" + prefab.Path() +
                               "\" in");
    }
    return scene->Instantiate(prefab, parent, _diContainer);
}

}  // namespace core::startup
