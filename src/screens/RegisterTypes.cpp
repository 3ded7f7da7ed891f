#include "screens/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "screens/loading/LoadingScreen.h"
#include "screens/wallet/PlayerResourceView.h"
#include "screens/wallet/PlayerResourceViewInstaller.h"
#include "screens/windows/UIServicesInstaller.h"

namespace screens {

void RegisterTypes(engine::TypeRegistry& types) {
    types.Register<loading::LoadingScreenLayout, engine::Component>("LoadingScreenLayout");
    types.Register<loading::LoadingScreenInstaller, engine::Component>("LoadingScreenInstaller");
    types.Register<windows::UIServicesInstaller, engine::Component>("UIServicesInstaller");
    types.Register<wallet::PlayerResourceView, engine::Component>("PlayerResourceView");
    types.Register<wallet::PlayerResourceViewInstaller, engine::Component>("PlayerResourceViewInstaller");
}

}  // namespace screens
