/*
 * Fills a building's container with its manager's bindings, real or null, as the given pointers
 * decide. The zone and the configuration are judged separately, so a building with a zone but no
 * configuration gets the zone and a null model.
 */
#include "game/managers/ManagerBinder.h"

#include "game/managers/ManagerModelFactory.h"

namespace game::managers {

void ManagerBinder::Bind(engine::Container& container, ManagerConfig* config, ManagerIdlePoints* walkableZone) {
    BindManagerWalkableZone(container, walkableZone);
    // Model and configuration are bound as a pair, both real or both null, so a service never
    // meets one without the other.
    if (config) {
        BindManagerConfig(container, *config);
        BindManagerModelFromFactory(container);
    } else {
        BindManagerModelToNull(container);
        BindManagerConfigToNull(container);
    }
}

void ManagerBinder::BindManagerWalkableZone(engine::Container& container, ManagerIdlePoints* walkableZone) {
    if (walkableZone) {
        container.Bind<ManagerIdlePoints>().FromInstance(*walkableZone).NonLazy();
    } else {
        // An explicit null answers a request for the zone, where leaving the type out would make
        // no binding at all.
        container.Bind<ManagerIdlePoints>().FromNull();
    }
}

void ManagerBinder::BindManagerConfig(engine::Container& container, ManagerConfig& config) {
    container.Bind<ManagerConfig>().FromInstance(config).NonLazy();
}

void ManagerBinder::BindManagerModelFromFactory(engine::Container& container) {
    container.Bind<IManagerModel>().FromFactory<ManagerModelFactory>().NonLazy();
}

void ManagerBinder::BindManagerModelToNull(engine::Container& container) { container.Bind<IManagerModel>().FromNull(); }

void ManagerBinder::BindManagerConfigToNull(engine::Container& container) {
    container.Bind<ManagerConfig>().FromNull();
}

}  // namespace game::managers
