#pragma once

namespace engine {
class TypeRegistry;
}

namespace core {

/// Names the framework's configuration types for asset files.
void RegisterTypes(engine::TypeRegistry& types);

}  // namespace core
