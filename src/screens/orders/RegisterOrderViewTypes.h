#pragma once

namespace engine {
class TypeRegistry;
}

namespace screens::orders {

/// The components of the orders window and its panels, by the names its templates use.
void RegisterOrderViewTypes(engine::TypeRegistry& types);

}  // namespace screens::orders
