#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// The type names of the game's content: configurations and the components that scene files and templates name.
void RegisterTypes(engine::TypeRegistry& types);

}  // namespace game
