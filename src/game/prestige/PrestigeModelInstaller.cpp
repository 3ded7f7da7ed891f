#include "game/prestige/PrestigeModelInstaller.h"

#include "engine/scene/SceneObject.h"
#include "game/prestige/PrestigeModel.h"

namespace game::prestige {

void PrestigeModelInstaller::InstallBindings(engine::Container& container) {
    if (!_mainConfig) {
        throw engine::InjectionError("PrestigeModelInstaller on " + Object().Path() + " needs its main configuration");
    }
    container.Bind<PrestigeMainConfig>().FromInstance(*_mainConfig).NonLazy();
    container.Bind<PrestigeModel, production::IPrestigeMultiplier>().To<PrestigeModel>().NonLazy();
}

}  // namespace game::prestige
