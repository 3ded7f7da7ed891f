#include "devtools/RegisterTypes.h"

#include "devtools/AppVersionPresenter.h"
#include "devtools/OrdersTestEnvironment.h"
#include "devtools/PlayerResourcesCheat.h"
#include "devtools/SceneTools.h"
#include "engine/assets/TypeRegistry.h"

namespace devtools {

void RegisterTypes(engine::TypeRegistry& types) {
    types.Register<CarController, engine::Component>("CarController");
    types.Register<ChangeEnvironment, engine::Component>("ChangeEnvironment");
    types.Register<ChangeMainSceneTool, engine::Component>("ChangeMainSceneTool");
    types.Register<AppVersionPresenter, engine::Component>("AppVersionPresenter");
    types.Register<OrdersTestEnvironment, engine::Component>("OrdersTestEnvironment");
    types.Register<OrdersTestEnvironmentInstaller, engine::Component>("OrdersTestEnvironmentInstaller");
    types.Register<PlayerResourcesCheat, engine::Component>("PlayerResourcesCheat");
}

}  // namespace devtools
