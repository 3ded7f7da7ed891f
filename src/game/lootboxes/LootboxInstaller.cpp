/*
 * Binds the chest configuration and the service that uses it into a container.
 */
#include "game/lootboxes/LootboxInstaller.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "game/lootboxes/LootboxService.h"

namespace game::lootboxes {

void LootboxInstaller::InstallBindings(engine::Container& container) {
    // Tested before any binding is made, because the configuration is dereferenced below; the
    // scene path in the error shows which installer to fill in.
    if (!_config) {
        throw engine::InjectionError("LootboxInstaller on " + engine::ScenePath(Object()) +
                                     " needs its chests' configuration");
    }
    container.Bind<LootboxContainerConfig>().FromInstance(*_config).NonLazy();
    container.Bind<LootboxService>().NonLazy();
}

}  // namespace game::lootboxes
