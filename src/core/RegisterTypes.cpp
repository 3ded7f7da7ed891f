#include "core/RegisterTypes.h"

#include "core/components/CostComponent.h"
#include "core/progression/ProgressionTypes.h"
#include "core/resources/ResourceConfig.h"
#include "engine/assets/TypeRegistry.h"

namespace core {

void RegisterTypes(engine::TypeRegistry& types) {
    // Levelled values, their growth functions and the resources they are counted in.
    progression::RegisterProgressionTypes(types);
    types.Register<resources::ResourceConfig, engine::Asset>("ResourceConfig");
    types.Register<components::CostComponent, components::Component>("CostComponent");
    types.Register<components::ValueComponent, components::Component>("ValueComponent");
}

}  // namespace core
