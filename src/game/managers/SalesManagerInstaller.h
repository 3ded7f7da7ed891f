#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/managers/ManagerConfig.h"
#include "game/managers/ManagerView.h"

namespace game::managers {

/// Puts one sales manager into the world: its own container, with a creator over it, the manager's configuration and
/// its walkable zone. Sales managers serve no building, so each stands in the scene on an installer of its own.
class SalesManagerInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::AssetRef<SalesManagerConfig> _managerConfig;
    engine::Ref<ManagerIdlePoints> _idlePoints;
};

}  // namespace game::managers
