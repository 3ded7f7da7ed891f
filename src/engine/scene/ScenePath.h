#pragma once

#include <string>

namespace engine {

class SceneObject;

/// The name of the object's scene: the last part of its path ("Scenes/Estate" is "Estate").
std::string SceneName(const SceneObject& object);

/// How a message names an object: the name of its scene (the last part of the scene's path, "Scenes/Estate" is
/// "Estate"), then the names from the scene root down to the object, all joined by slashes ("Estate/Line1/Loaders").
std::string ScenePath(const SceneObject& object);

}  // namespace engine
