#pragma once

namespace engine {
class TypeRegistry;
}

namespace devtools {

/// The development tools' scene types, for the scenes that place them.
void RegisterTypes(engine::TypeRegistry& types);

}  // namespace devtools
