#pragma once

#include "engine/container/Container.h"
#include "game/managers/ManagerConfig.h"
#include "game/managers/ManagerView.h"

namespace game::managers {

/// How a building that may have a manager puts it into its own container: the walkable zone, and either the
/// configuration with a model made at once by `ManagerModelFactory`, or explicitly no manager, so that the
/// building's services are built without one.
class ManagerBinder {
public:
    static void Bind(engine::Container& container, ManagerConfig* config, ManagerIdlePoints* walkableZone);

    static void BindManagerWalkableZone(engine::Container& container, ManagerIdlePoints* walkableZone);
    static void BindManagerConfig(engine::Container& container, ManagerConfig& config);
    static void BindManagerModelFromFactory(engine::Container& container);
    static void BindManagerModelToNull(engine::Container& container);
    static void BindManagerConfigToNull(engine::Container& container);
};

}  // namespace game::managers
