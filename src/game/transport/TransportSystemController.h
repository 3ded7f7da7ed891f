#pragma once

#include <memory>
#include <vector>

#include "core/startup/ICreator.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Owner.h"
#include "engine/scene/SceneObject.h"
#include "game/transport/TransportSystemModel.h"

namespace game::transport {

/// The carriers of one transport context as their system drives them: all of them take the system's speed and
/// capacity, also those that join later.
class ITransportAgents {
public:
    virtual ~ITransportAgents() = default;
    virtual void SetSpeedAndCapacity(float speed, int capacity) = 0;
    virtual engine::Event<>& OnAgentAdded() = 0;
};

/// Switches the system's carrier objects on and off by position in the scene.
class TransportAgentFactory {
public:
    using Agents = std::vector<engine::SceneObject*>;

    ENGINE_INJECT(TransportAgentFactory(Agents agents)) : _agents(std::move(agents)) {}

    /// Leaves the first `spawnPointIndex` + 1 carriers active and the rest inactive; an index beyond the carriers
    /// changes nothing, -1 switches them all off.
    void Create(int spawnPointIndex);
    const Agents& Objects() const { return _agents; }

private:
    Agents _agents;
};

/// Applies a system's level to its carriers: at start the level decides which carriers are active (level 0 leaves
/// them as placed); each truck level bought adds a truck; every level change and manager upgrade gives all carriers
/// the new speed and capacity.
class TransportSystemController : public engine::Owner {
public:
    TransportSystemController(ITransportSystemModel& model, const TransportSystemConfig& config,
                              TransportAgentFactory& factory, ITransportAgents& agents);

    void UpdateAgents();
    void SpawnNewAgents(int index) { _agentFactory.Create(index); }

private:
    void OnLevelChange(int level);

    ITransportSystemModel& _model;
    ITransportAgents& _agents;
    TransportAgentFactory& _agentFactory;
};

/// Builds a transport system when its context starts: the model through the context's creator (so it gets the
/// context's manager), its caretaker, which restores the saved level, then the controller, which applies the start
/// level, and enters the model in the scene's list. The context owns the model; the factory keeps its caretaker
/// and controller, and takes the model out of the list when it goes.
class TransportSystemModelFactory {
public:
    ENGINE_INJECT(TransportSystemModelFactory(core::startup::ICreator& creator, const TransportSystemConfig& config,
                                              TransportSystemModelsContainer& container,
                                              TransportAgentFactory& agentFactory, ITransportAgents& agents));
    ~TransportSystemModelFactory();
    TransportSystemModelFactory(const TransportSystemModelFactory&) = delete;
    TransportSystemModelFactory& operator=(const TransportSystemModelFactory&) = delete;

    std::unique_ptr<ITransportSystemModel> Create();

private:
    core::startup::ICreator& _creator;
    const TransportSystemConfig& _config;
    TransportSystemModelsContainer& _container;
    TransportAgentFactory& _agentFactory;
    ITransportAgents& _agents;
    ITransportSystemModel* _model = nullptr;
    std::unique_ptr<TransportSystemModelCaretaker> _caretaker;
    std::unique_ptr<TransportSystemController> _controller;
};

}  // namespace game::transport
