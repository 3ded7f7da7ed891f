#pragma once

#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace game::world {

/// Where an object stands, told as its scene's name, its parent's name and its own name joined by `separator`: the
/// stable key of a scene marker ("Estate/Cellars/Gate"), and how errors name a marker.
std::string MarkerPath(const engine::SceneObject& object, std::string_view separator);

}  // namespace game::world
