/*
 * Binds the scene's resource bar and the service that fills it; NonLazy has the service built
 * unasked, and its constructor calls SetupView.
 */
#include "screens/wallet/PlayerResourceViewInstaller.h"

#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"

namespace screens::wallet {

void PlayerResourceViewInstaller::Describe(engine::Fields& f) { f("_playerResourceView", _playerResourceView); }

void PlayerResourceViewInstaller::InstallBindings(engine::Container& container) {
    // Reports the scene path here, before the reference is dereferenced for the binding.
    if (!_playerResourceView) {
        throw engine::InjectionError("PlayerResourceViewInstaller on " + engine::ScenePath(Object()) +
                                     " needs its resource bar");
    }
    container.Bind<PlayerResourceView>().FromInstance(*_playerResourceView);
    container.Bind<PlayerResourcesService>().NonLazy();
}

}  // namespace screens::wallet
