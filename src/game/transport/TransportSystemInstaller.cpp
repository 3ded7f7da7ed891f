/*
 * Binds what one transport system needs into the container of its scene object. `InstallBindings`
 * is shared by both installers and calls the virtual `BindRoutes`, which is where they differ: one
 * binds a single route asset with `TransportService`, the other a set of route lists with
 * `TransportToFinalWarehouse`. Missing routes or a missing configuration stop the installation
 * with an `InjectionError` that names the scene object.
 */
#include "game/transport/TransportSystemInstaller.h"

#include "core/startup/ICreator.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "game/managers/ManagerBinder.h"
#include "game/transport/TransportAgentsInContext.h"
#include "game/transport/TransportService.h"
#include "game/transport/TransportSystemController.h"
#include "game/transport/agents/TransportAgentInstaller.h"

namespace game::transport {

namespace {

/// The scene objects of the carriers below `root`, inactive ones included, in hierarchy order: those that carry an
/// agent installer.
TransportAgentFactory::Agents AgentObjects(engine::SceneObject& root) {
    TransportAgentFactory::Agents agents;
    // Inactive carriers have to be included, since the factory can later switch on only what is
    // collected here. The order counts as well: a carrier's position decides the level at which it
    // becomes active.
    for (auto* installer : root.GetComponentsInChildren<TransportAgentInstaller>(true)) {
        agents.push_back(&installer->Object());
    }
    return agents;
}

}  // namespace

void TransportSystemInstaller::Describe(engine::Fields& f) {
    f("_transportNodes", _transportNodes);
    f("_config", _config);
    f("_managerConfig", _managerConfig);
    f("managerIdlePoints", _managerIdlePoints);
}

// Replaces the base description instead of extending it, so the base's single route asset is not
// described here, and `_transportNodes` stands for the collection of lists. A field added to the
// base needs a line here too.
void TransportToFinalWarehouseInstaller::Describe(engine::Fields& f) {
    f("_transportNodes", _transportNodeLists);
    f("_config", _config);
    f("_managerConfig", _managerConfig);
    f("_managerIdlePoints", _managerIdlePoints);
}

void TransportSystemInstaller::MissingRoutes() const {
    throw engine::InjectionError("Transport node is null in " + engine::ScenePath(Object()));
}

void TransportSystemInstaller::BindRoutes(engine::Container& container) {
    if (!_transportNodes) {
        MissingRoutes();
    }
    container.Bind<TransportNodeSO>().FromInstance(*_transportNodes);
    container.Bind<TransportService>().NonLazy();
}

void TransportToFinalWarehouseInstaller::BindRoutes(engine::Container& container) {
    if (_transportNodeLists.empty()) {
        MissingRoutes();
    }
    TransportToFinalWarehouse::NodeLists lists;
    for (const auto& list : _transportNodeLists) {
        // An empty reference goes in as a null pointer, which
        // `TransportToFinalWarehouse::Initialize` skips; only a collection with no entries counts
        // as missing routes.
        lists.push_back(list.Get());
    }
    container.Bind<TransportToFinalWarehouse::NodeLists>().FromValue(std::move(lists));
    container.Bind<TransportToFinalWarehouse>().NonLazy();
}

void TransportSystemInstaller::InstallBindings(engine::Container& container) {
    container.Bind<core::startup::ICreator, core::startup::CreatorInDiContainer>().NonLazy();
    BindRoutes(container);
    container.Bind<ContainerOfTransportAgentInContext>().NonLazy();
    container.Bind<ITransportAgents, TransportAgentsInContext>().NonLazy();
    if (!_config) {
        throw engine::InjectionError("TransportSystemInstaller on " + engine::ScenePath(Object()) +
                                     " needs its configuration");
    }
    container.Bind<TransportSystemConfig>().FromInstance(*_config);
    // The model is made through its factory, so that resolving it also creates the caretaker and
    // the controller. The lambda looks the factory up only when it runs, so the factory and what
    // it depends on can be bound further down.
    container.Bind<ITransportSystemModel>()
        .FromMethod([](engine::Container& c) { return c.Resolve<TransportSystemModelFactory>().Create(); })
        .NonLazy();
    container.Bind<TransportSystemModelFactory>();
    container.Bind<TransportAgentFactory::Agents>().FromValue(AgentObjects(Object()));
    container.Bind<TransportAgentFactory>();
    managers::ManagerBinder::Bind(container, _managerConfig.Get(), _managerIdlePoints.Get());
}

}  // namespace game::transport
