#pragma once

namespace engine {
class TypeRegistry;
}

namespace core {

/// Names every core type that content files can mention.
void RegisterTypes(engine::TypeRegistry& types);

}  // namespace core
