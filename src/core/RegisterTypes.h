#pragma once

namespace engine {
class TypeRegistry;
}

namespace core {

/// Names the framework's assets, components and state behaviours for content files.
void RegisterTypes(engine::TypeRegistry& types);

}  // namespace core
