/*
 * Prepares the game state for the order test scene and binds what that preparation needs. The
 * installer checks its two scene references, binds them and has the container create the
 * environment component. Injection then hands the component its models, preferences and a way to
 * find agents, and `Start` runs the set-up once at once and once after a delay. `Construct` must
 * come before `Init`, which uses the stored pointers without checking them.
 */
#include "devtools/OrdersTestEnvironment.h"

#include "engine/navigation/NavAgent.h"
#include "engine/platform/IPreferences.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScenePath.h"
#include "engine/scene/Scenes.h"
#include "game/managers/ManagerTypes.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/warehouses/WarehouseConfig.h"
#include "game/warehouses/WarehouseRegistries.h"

namespace devtools {

void OrdersTestEnvironment::Construct(game::production::ProductionModelsContainer& productions,
                                      game::warehouses::ContainerWarehouseServices& warehouses,
                                      const core::resources::IResourceConfig& resource,
                                      const game::warehouses::WarehouseConfigSO& config,
                                      engine::IPreferences& preferences, AgentsInScenes agents) {
    _productions = &productions;
    _warehouses = &warehouses;
    _resource = &resource;
    _config = &config;
    _preferences = &preferences;
    _agents = std::move(agents);
}

void OrdersTestEnvironment::Inject(engine::Container& container) {
    // Optional: with no scene list, the agent lookup below returns an empty list.
    auto* scenes = container.TryResolve<engine::Scenes>();
    Construct(container.Resolve<game::production::ProductionModelsContainer>(),
              container.Resolve<game::warehouses::ContainerWarehouseServices>(),
              container.Resolve<core::resources::IResourceConfig>(),
              container.Resolve<game::warehouses::WarehouseConfigSO>(), container.Resolve<engine::IPreferences>(),
              [scenes] {
                  // Walks the loaded scenes again on each call, so the delayed `Init` also reaches
                  // agents that appeared after the first one.
                  std::vector<engine::NavAgent*> agents;
                  if (scenes != nullptr) {
                      for (engine::Scene* scene : scenes->Loaded()) {
                          for (engine::SceneObject* object : scene->AllObjects()) {
                              for (engine::NavAgent* agent : object->GetComponents<engine::NavAgent>()) {
                                  agents.push_back(agent);
                              }
                          }
                      }
                  }
                  return agents;
              });
    _runner = container.TryResolve<core::startup::ICoroutineRunner>();
}

void OrdersTestEnvironment::Start() {
    // With no runner bound, nothing is set up at all, not even the immediate `Init`.
    if (_runner != nullptr) {
        Begin(*_runner);
    }
}

void OrdersTestEnvironment::Begin(core::startup::ICoroutineRunner& runner) {
    Init();
    // The environment is passed as a parameter, not captured: a coroutine keeps its parameters in
    // its own frame, while captures would stay in this temporary lambda, which is gone long before
    // the wait of 5 s ends.
    runner.StartCoroutine(*this, [](OrdersTestEnvironment& environment) -> engine::Routine {
        co_await engine::Seconds(5.0);
        environment.Init();
    }(*this));
}

void OrdersTestEnvironment::Init() {
    _preferences->DeleteAll();
    // The first cellar, built or not: a fresh game has none built.
    for (const auto& [key, model] : _productions->Items()) {
        // Stops at the first cellar in the container's iteration order and leaves any later ones
        // as they are.
        if (model->SectionType() == game::managers::SectionType::Cellar) {
            model->SetLevel(1, 1, 1, true);
            break;
        }
    }
    // A warehouse that is not found is skipped, and the agents are still sped up.
    if (auto* warehouse = _warehouses->GetItem(_config->Config())) {
        warehouse->AddToWarehouse(*_resource, Units);
    }
    // Calling an empty `std::function` would throw, so a missing lookup just leaves the speeds
    // alone.
    if (_agents) {
        for (engine::NavAgent* agent : _agents()) {
            agent->SetSpeed(AgentSpeed);
        }
    }
}

void OrdersTestEnvironmentInstaller::Describe(engine::Fields& f) {
    f("barrelsConfig", _barrelsConfig);
    f("warehouseConfigSo", _warehouseConfigSo);
}

void OrdersTestEnvironmentInstaller::InstallBindings(engine::Container& container) {
    // Checked before anything is bound, since both references are dereferenced below; the scene
    // path in the error tells which object to fill in.
    if (!_barrelsConfig || !_warehouseConfigSo) {
        throw engine::InjectionError("OrdersTestEnvironmentInstaller on " + engine::ScenePath(Object()) +
                                     " needs the resource to stock and the warehouse to stock it in");
    }
    // Bound under the interface although the field holds the concrete class, because `Inject`
    // resolves the interface.
    container.Bind<core::resources::IResourceConfig>().FromInstance(*_barrelsConfig.Get());
    container.Bind<game::warehouses::WarehouseConfigSO>().FromInstance(*_warehouseConfigSo.Get());
    // `NonLazy` matters because nothing here resolves the component: its work starts from its own
    // `Start`.
    container.Bind<OrdersTestEnvironment>()
        .FromNewComponentOnNewObject<OrdersTestEnvironment>("OrdersTestEnvironment")
        .NonLazy();
}

}  // namespace devtools
