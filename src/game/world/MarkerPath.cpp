#include "game/world/MarkerPath.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace game::world {

std::string SceneName(const engine::SceneObject& object) {
    const std::string& scenePath = object.GetScene().Path();
    const std::size_t slash = scenePath.rfind('/');
    return slash == std::string::npos ? scenePath : scenePath.substr(slash + 1);
}

std::string MarkerPath(const engine::SceneObject& object, std::string_view separator) {
    const std::string sceneName = SceneName(object);
    const engine::Transform* parent = object.GetTransform().Parent();
    const std::string parentName = parent ? parent->Object().Name() : std::string();
    std::string path = sceneName;
    path.append(separator).append(parentName).append(separator).append(object.Name());
    return path;
}

}  // namespace game::world
