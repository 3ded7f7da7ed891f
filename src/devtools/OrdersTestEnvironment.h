#pragma once

#include <functional>
#include <vector>

#include "core/startup/ICoroutineRunner.h"
#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"

namespace engine {
class IPreferences;
class NavAgent;
}  // namespace engine
namespace core::resources {
class IResourceConfig;
class ResourceConfig;
}  // namespace core::resources
namespace game::production {
class ProductionModelsContainer;
}
namespace game::warehouses {
class ContainerWarehouseServices;
class WarehouseConfigSO;
}  // namespace game::warehouses

namespace devtools {

/// Sets up a fresh game for trying orders: it wipes the store it is given, builds the first cellar, puts nine
/// units of one resource into one warehouse and speeds every walker up. It wipes what it is given, so it belongs
/// only to the order test scene, whose launch keeps its records in a folder of its own.
class OrdersTestEnvironment : public engine::Component {
public:
    static constexpr double Units = 9;
    static constexpr float AgentSpeed = 10;

    using AgentsInScenes = std::function<std::vector<engine::NavAgent*>()>;

    void Construct(game::production::ProductionModelsContainer& productions,
                   game::warehouses::ContainerWarehouseServices& warehouses,
                   const core::resources::IResourceConfig& resource, const game::warehouses::WarehouseConfigSO& config,
                   engine::IPreferences& preferences, AgentsInScenes agents);
    /// Runs `Init` now and once more 5 s later, when the scene's services have settled.
    void Begin(core::startup::ICoroutineRunner& runner);
    void Init();

    void Inject(engine::Container& container) override;
    void Start() override;

private:
    core::startup::ICoroutineRunner* _runner = nullptr;
    game::production::ProductionModelsContainer* _productions = nullptr;
    game::warehouses::ContainerWarehouseServices* _warehouses = nullptr;
    const core::resources::IResourceConfig* _resource = nullptr;
    const game::warehouses::WarehouseConfigSO* _config = nullptr;
    engine::IPreferences* _preferences = nullptr;
    AgentsInScenes _agents;
};

/// Binds the order test environment and what it works on: the resource and warehouse named in the scene.
class OrdersTestEnvironmentInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::AssetRef<core::resources::ResourceConfig> _barrelsConfig;
    engine::AssetRef<game::warehouses::WarehouseConfigSO> _warehouseConfigSo;
};

}  // namespace devtools
