#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// The type names of the game's configurations and scene components, as asset files name them.
void RegisterTypes(engine::TypeRegistry& types);

}  // namespace game
