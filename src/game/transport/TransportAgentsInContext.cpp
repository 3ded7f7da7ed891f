/*
 * Passes a transport system's speed and capacity to the agents listed in its context, and raises
 * its own event when the list reports a new one.
 */
#include "game/transport/TransportAgentsInContext.h"

#include <vector>

#include "game/transport/agents/TransportAgentService.h"

namespace game::transport {

TransportAgentsInContext::TransportAgentsInContext(ContainerOfTransportAgentInContext& agents) : _agents(agents) {
    _agents.OnItemAdd.Subscribe(*this, &TransportAgentsInContext::Added);
}

void TransportAgentsInContext::SetSpeedAndCapacity(float speed, int capacity) {
    // A copy: an agent told its speed may leave the list.
    const std::vector<TransportAgentService*> agents = _agents.Agents();
    for (TransportAgentService* agent : agents) {
        // Rechecked for each agent, because telling an earlier one its speed may have taken this
        // one off the live list.
        if (_agents.Contains(*agent)) {
            agent->SetSpeed(speed);
            agent->SetCapacity(capacity);
        }
    }
}

}  // namespace game::transport
