#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/managers/ManagerConfig.h"
#include "game/managers/ManagerView.h"
#include "game/transport/TransportNode.h"
#include "game/transport/TransportSystemConfig.h"

namespace game::transport {

/// Sets up one transport system in the context of its scene object: the routes and their order generator, the
/// configuration, the level model with its caretaker and controller (built at once, so the saved level and the
/// carriers are in place when the context starts), the carrier objects below it, inactive ones included, and its
/// manager or explicitly none, and the context's list of carriers, which each carrier joins, with the system's hold
/// on it (`ITransportAgents`). The order queue comes from a queue installer on this object or above.
class TransportSystemInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

protected:
    /// Binds the routes and their generator; throws when the routes are missing.
    virtual void BindRoutes(engine::Container& container);
    void BindSystem(engine::Container& container, managers::ManagerConfig* managerConfig,
                    managers::ManagerIdlePoints* idlePoints);
    [[noreturn]] void MissingRoutes() const;

    engine::AssetRef<TransportSystemConfig> _config;
    engine::AssetRef<managers::TransportManagerConfig> _managerConfig;
    engine::Ref<managers::ManagerIdlePoints> _managerIdlePoints;

private:
    engine::AssetRef<TransportNodeSO> _transportNodes;
};

/// The final-warehouse transport system: the same, over route lists of which each serves one route at a time.
class TransportToFinalWarehouseInstaller : public TransportSystemInstaller {
public:
    void Describe(engine::Fields& f) override;

protected:
    void BindRoutes(engine::Container& container) override;

private:
    std::vector<engine::AssetRef<TransportNodeSO>> _transportNodeLists;
};

}  // namespace game::transport
