#pragma once

#include "engine/assets/TypeRegistry.h"

namespace core::progression {

/// Registers the growth functions under the names that configuration files use.
void RegisterProgressionTypes(engine::TypeRegistry& types);

}  // namespace core::progression
