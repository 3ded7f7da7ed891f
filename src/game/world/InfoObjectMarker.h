#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "game/world/ObjectMarker.h"

namespace game::world {

/// A marker as a list shows it: its object's name beside its key.
struct InfoObjectMarker {
    explicit InfoObjectMarker(ObjectMarker& objectMarker)
        : name(objectMarker.Object().Name() + " " + objectMarker.GetKey()),
          key(objectMarker.GetKey()),
          marker(&objectMarker) {}

    std::string name;
    std::string key;
    ObjectMarker* marker;
};

}  // namespace game::world
