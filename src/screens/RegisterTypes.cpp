#include "screens/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "screens/loading/LoadingScreen.h"
#include "screens/windows/UIServicesInstaller.h"

namespace screens {

void RegisterTypes(engine::TypeRegistry& types) {
    types.Register<loading::LoadingScreenLayout, engine::Component>("LoadingScreenLayout");
    types.Register<loading::LoadingScreenInstaller, engine::Component>("LoadingScreenInstaller");
    types.Register<windows::UIServicesInstaller, engine::Component>("UIServicesInstaller");
}

}  // namespace screens
