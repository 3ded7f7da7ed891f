#pragma once

namespace engine {
class TypeRegistry;
}

namespace screens {

/// Names every screen type that content files can mention.
void RegisterTypes(engine::TypeRegistry& types);

}  // namespace screens
