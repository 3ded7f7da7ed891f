/*
 * Binds the building's factory together with the place and the dependent contexts that the factory
 * takes as constructor arguments.
 */
#include "game/production/buildings/ProductionSpawnInstaller.h"

#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"

namespace game::production::buildings {

void ProductionSpawnInstaller::Describe(engine::Fields& f) {
    f("buildingPlaceView", _buildingPlaceView);
    f("listDependentObjects", _listDependentObjects);
}

void ProductionSpawnInstaller::InstallBindings(engine::Container& container) {
    // Thrown before the first binding, so a place without its view adds nothing to the container.
    if (!_buildingPlaceView) {
        throw engine::InjectionError("ProductionSpawnInstaller on " + engine::ScenePath(Object()) +
                                     " needs its building place");
    }
    // Wraps the described list in the type the factory asks for; an empty list is accepted here.
    _dependents.contexts = _listDependentObjects;
    container.Bind<DependentContexts>().FromInstance(_dependents).NonLazy();
    container.Bind<BuildingPlaceView>().FromInstance(*_buildingPlaceView).NonLazy();
    container.Bind<ProductBuildingsFactory>().NonLazy();
}

}  // namespace game::production::buildings
