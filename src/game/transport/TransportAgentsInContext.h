#pragma once

#include "engine/container/Inject.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Owner.h"
#include "game/transport/TransportSystemController.h"
#include "game/transport/agents/TransportAgentContainers.h"

namespace game::transport {

class TransportAgentService;

/// A transport system's hold on the agents of its context: the system's speed and capacity go to every agent in
/// the context's list, and each agent that joins the list is announced, so that the system can give it the same.
/// The system itself knows nothing of how an agent drives.
class TransportAgentsInContext : public ITransportAgents, public engine::Owner {
public:
    ENGINE_INJECT(TransportAgentsInContext(ContainerOfTransportAgentInContext& agents));

    void SetSpeedAndCapacity(float speed, int capacity) override;
    engine::Event<>& OnAgentAdded() override { return _onAgentAdded; }

private:
    void Added(TransportAgentService&) { _onAgentAdded.Raise(); }

    ContainerOfTransportAgentInContext& _agents;
    engine::Event<> _onAgentAdded;
};

}  // namespace game::transport
