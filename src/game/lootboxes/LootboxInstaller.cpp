#include "game/lootboxes/LootboxInstaller.h"

#include "engine/scene/SceneObject.h"
#include "game/lootboxes/LootboxService.h"

namespace game::lootboxes {

void LootboxInstaller::InstallBindings(engine::Container& container) {
    if (!_config) {
        throw engine::InjectionError("LootboxInstaller on " + Object().Path() + " needs its chests' configuration");
    }
    container.Bind<LootboxContainerConfig>().FromInstance(*_config).NonLazy();
    container.Bind<LootboxService>().NonLazy();
}

}  // namespace game::lootboxes
