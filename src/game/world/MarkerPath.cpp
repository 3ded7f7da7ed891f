/*
 * Builds a three-part name from the scene, the immediate parent and the object; higher ancestors
 * do not appear in it.
 */
#include "game/world/MarkerPath.h"

#include "engine/scene/ScenePath.h"
#include "engine/scene/Transform.h"

namespace game::world {

std::string MarkerPath(const engine::SceneObject& object, std::string_view separator) {
    const std::string sceneName = engine::SceneName(object);
    const engine::Transform* parent = object.GetTransform().Parent();
    // A root object keeps an empty middle part, giving for example "Estate//Gate".
    const std::string parentName = parent ? parent->Object().Name() : std::string();
    std::string path = sceneName;
    path.append(separator).append(parentName).append(separator).append(object.Name());
    return path;
}

}  // namespace game::world
