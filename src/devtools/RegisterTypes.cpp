/*
 * Enters the development tools' components in the engine's type registry under fixed names, before
 * the test scene that needs them is loaded.
 */
#include "devtools/RegisterTypes.h"

#include "devtools/OrdersTestEnvironment.h"
#include "devtools/PlayerResourcesCheat.h"
#include "devtools/SceneTools.h"
#include "engine/assets/TypeRegistry.h"

namespace devtools {

// The names are plain strings, so renaming a class does not change the name it is registered
// under.
void RegisterTypes(engine::TypeRegistry& types) {
    types.Register<CarController, engine::Component>("CarController");
    types.Register<ChangeEnvironment, engine::Component>("ChangeEnvironment");
    types.Register<ChangeMainSceneTool, engine::Component>("ChangeMainSceneTool");
    types.Register<OrdersTestEnvironment, engine::Component>("OrdersTestEnvironment");
    types.Register<OrdersTestEnvironmentInstaller, engine::Component>("OrdersTestEnvironmentInstaller");
    types.Register<PlayerResourcesCheat, engine::Component>("PlayerResourcesCheat");
}

}  // namespace devtools
