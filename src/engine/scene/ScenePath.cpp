/*
 * Builds the names that messages give to objects, joining what follows the last slash of the
 * scene's path to the object's own path.
 */
#include "engine/scene/ScenePath.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

std::string SceneName(const SceneObject& object) {
    const std::string& scene = object.GetScene().Path();
    const std::size_t slash = scene.rfind('/');
    return slash == std::string::npos ? scene : scene.substr(slash + 1);
}

std::string ScenePath(const SceneObject& object) { return SceneName(object) + "/" + object.Path(); }

}  // namespace engine
