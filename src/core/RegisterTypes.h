#pragma once

namespace engine {
class TypeRegistry;
}

namespace core {

/// Names the framework's components and configuration assets for content files.
void RegisterTypes(engine::TypeRegistry& types);

}  // namespace core
