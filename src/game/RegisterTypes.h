#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// The game layer's content types: configuration assets and components that content files name.
void RegisterTypes(engine::TypeRegistry& types);

}  // namespace game
