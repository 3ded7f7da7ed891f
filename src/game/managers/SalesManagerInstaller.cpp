/*
 * Fills the container of a sales manager with a creator and the manager's own bindings, refusing
 * to go on without a configuration.
 */
#include "game/managers/SalesManagerInstaller.h"

#include "core/startup/ICreator.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "game/managers/ManagerBinder.h"

namespace game::managers {

void SalesManagerInstaller::Describe(engine::Fields& f) {
    f("managerConfig", _managerConfig);
    f("idlePoints", _idlePoints);
}

void SalesManagerInstaller::InstallBindings(engine::Container& container) {
    if (!_managerConfig) {
        throw engine::InjectionError("SalesManagerInstaller on " + engine::ScenePath(Object()) + " needs its manager");
    }
    container.Bind<core::startup::ICreator, core::startup::CreatorInDiContainer>().NonLazy();
    // Unlike the configuration, the idle points are not checked: the pointer is passed on even
    // when null.
    ManagerBinder::Bind(container, _managerConfig.Get(), _idlePoints.Get());
}

}  // namespace game::managers
