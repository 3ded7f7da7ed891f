/*
 * Binds a place's canvas and layout, taken from scene references, together with the service that
 * works on them.
 */
#include "screens/world/WorldUiInstaller.h"

#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "screens/world/WorldUiService.h"

namespace screens::world {

void WorldUiInstaller::Describe(engine::Fields& f) {
    f("_worldUi", _worldUi);
    f("_worldUiLayout", _worldUiLayout);
}

void WorldUiInstaller::InstallBindings(engine::Container& container) {
    // Tested before the first Bind, since both references are dereferenced below; the error
    // carries the scene path, which tells one place from another.
    if (!_worldUi || !_worldUiLayout) {
        throw engine::InjectionError("WorldUiInstaller on " + engine::ScenePath(Object()) +
                                     " needs its canvas and layout");
    }
    container.Bind<WorldUi>().FromInstance(*_worldUi).NonLazy();
    container.Bind<WorldUiLayout>().FromInstance(*_worldUiLayout).NonLazy();
    container.Bind<WorldUiService>().NonLazy();
}

}  // namespace screens::world
