#pragma once

#include <algorithm>
#include <vector>

#include "core/registries/ListContainer.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Event.h"

namespace game::transport {

class TransportAgentService;
class ContainerOfTransportAgentInContext;

/// Every list of agents of the game, one per transport context, so that a prestige reset can break every trip.
class ContainerOfContainerTransportAgentInContext
    : public core::registries::ListContainer<ContainerOfTransportAgentInContext*> {};

/// The agents of one transport context, in the order they were made. The context's transport system hears each
/// new agent here and gives it the system's speed and capacity. A list leaves the game-wide registry when its
/// context goes, and an agent leaves its list when it goes, so neither registry names what is gone.
class ContainerOfTransportAgentInContext {
public:
    ENGINE_INJECT(
        ContainerOfTransportAgentInContext(ContainerOfContainerTransportAgentInContext& globalContextContainer))
        : _globalContextContainer(globalContextContainer) {
        _globalContextContainer.AddItem(this);
    }
    ~ContainerOfTransportAgentInContext() { _globalContextContainer.RemoveItem(this); }
    ContainerOfTransportAgentInContext(const ContainerOfTransportAgentInContext&) = delete;
    ContainerOfTransportAgentInContext& operator=(const ContainerOfTransportAgentInContext&) = delete;

    engine::Event<TransportAgentService&> OnItemAdd;
    engine::Event<TransportAgentService&> OnItemRemove;

    void Add(TransportAgentService& agent) {
        if (Contains(agent)) {
            return;
        }
        _agentServices.push_back(&agent);
        OnItemAdd.Raise(agent);
    }
    void Remove(TransportAgentService& agent) {
        auto found = std::find(_agentServices.begin(), _agentServices.end(), &agent);
        if (found == _agentServices.end()) {
            return;
        }
        _agentServices.erase(found);
        OnItemRemove.Raise(agent);
    }
    bool Contains(const TransportAgentService& agent) const {
        return std::find(_agentServices.begin(), _agentServices.end(), &agent) != _agentServices.end();
    }
    int Count() const { return static_cast<int>(_agentServices.size()); }
    const std::vector<TransportAgentService*>& Agents() const { return _agentServices; }

private:
    ContainerOfContainerTransportAgentInContext& _globalContextContainer;
    std::vector<TransportAgentService*> _agentServices;
};

}  // namespace game::transport
