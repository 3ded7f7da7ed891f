/*
 * Binds the prestige objects into the container once the ladder asset is known to be set.
 */
#include "game/prestige/PrestigeModelInstaller.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "game/prestige/PrestigeModel.h"
#include "game/prestige/PrestigeProductionUnlocks.h"
#include "game/prestige/PrestigeService.h"
#include "game/prestige/PrestigeWipeService.h"

namespace game::prestige {

void PrestigeModelInstaller::InstallBindings(engine::Container& container) {
    // Tested before the first binding, so an unset asset fails with the installer's scene path and
    // nothing half bound.
    if (!_mainConfig) {
        throw engine::InjectionError("PrestigeModelInstaller on " + engine::ScenePath(Object()) +
                                     " needs its main configuration");
    }
    container.Bind<PrestigeMainConfig>().FromInstance(*_mainConfig).NonLazy();
    // Requests for IPrestigeMultiplier resolve to PrestigeModel; its other bases, such as
    // ILevelOwner, are not bound here.
    container.Bind<PrestigeModel, production::IPrestigeMultiplier>().To<PrestigeModel>().NonLazy();
    container.Bind<PrestigeWipeService>().NonLazy();
    container.Bind<PrestigeProductionUnlocks>().NonLazy();
    container.Bind<PrestigeService>().NonLazy();
}

}  // namespace game::prestige
