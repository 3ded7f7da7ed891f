/*
 * Applies a transport system's level to its carriers and assembles the objects that do so. Values
 * flow from the model through `TransportSystemController` to the agents, while
 * `TransportAgentFactory` switches the carrier objects on and off. `TransportSystemModelFactory`
 * must create the caretaker before the controller, because the controller compares the restored
 * level with the start level.
 */
#include "game/transport/TransportSystemController.h"

namespace game::transport {

// With three carriers, index 1 turns the first two on and the third off. The casts to int keep -1
// negative in the comparisons, so that it turns all of them off.
void TransportAgentFactory::Create(int spawnPointIndex) {
    if (spawnPointIndex > static_cast<int>(_agents.size())) {
        return;
    }
    for (std::size_t i = 0; i < _agents.size(); ++i) {
        if (_agents[i]) {
            _agents[i]->SetActive(static_cast<int>(i) <= spawnPointIndex);
        }
    }
}

TransportSystemController::TransportSystemController(ITransportSystemModel& model, const TransportSystemConfig& config,
                                                     TransportAgentFactory& factory, ITransportAgents& agents)
    : _model(model), _agents(agents), _agentFactory(factory) {
    // A level equal to the start level is set again too, because `SetLevel` is also what computes
    // the model's speed and capacity.
    if (_model.Level() <= config.StartLevel) {
        _model.SetLevel(config.StartLevel);
    }
    // Counting up matters when the level exceeds the carriers: at level 5 with three carriers,
    // `Create(2)` has already activated all three when `Create(4)` returns without effect.
    for (int i = 0; i < _model.Level(); ++i) {
        _agentFactory.Create(i);
    }
    UpdateAgents();
    _agents.OnAgentAdded().Subscribe(*this, &TransportSystemController::UpdateAgents);
    _model.OnLevelChange().Subscribe(*this, &TransportSystemController::OnLevelChange);
    _model.OnValuesChange().Subscribe(*this, &TransportSystemController::UpdateAgents);
}

void TransportSystemController::UpdateAgents() { _agents.SetSpeedAndCapacity(_model.Speed(), _model.Capacity()); }

void TransportSystemController::OnLevelChange(int) {
    // Only trucks gain a carrier when the level changes during play; the other types just receive
    // new values. The index is the level minus one, so level 3 keeps three trucks active.
    if (_model.Type() == TransportType::Truck) {
        _agentFactory.Create(_model.Level() - 1);
    }
    UpdateAgents();
}

TransportSystemModelFactory::TransportSystemModelFactory(core::startup::ICreator& creator,
                                                         const TransportSystemConfig& config,
                                                         TransportSystemModelsContainer& container,
                                                         TransportAgentFactory& agentFactory, ITransportAgents& agents)
    : _creator(creator), _config(config), _container(container), _agentFactory(agentFactory), _agents(agents) {}

TransportSystemModelFactory::~TransportSystemModelFactory() {
    if (_model) {
        _container.Remove(*_model);
    }
}

std::unique_ptr<ITransportSystemModel> TransportSystemModelFactory::Create() {
    std::unique_ptr<ITransportSystemModel> model = _creator.Instantiate<TransportSystemModel>(_config);
    // Ownership leaves with the returned pointer, so this raw one is kept for taking the model out
    // of the list in the destructor.
    _model = model.get();
    _caretaker = std::make_unique<TransportSystemModelCaretaker>(
        *_model, _config.KeyHolder, _creator.GetContainer().Resolve<core::storage::IDataStorageService>());
    _controller = std::make_unique<TransportSystemController>(*_model, _config, _agentFactory, _agents);
    _container.Add(*_model);
    return model;
}

}  // namespace game::transport
