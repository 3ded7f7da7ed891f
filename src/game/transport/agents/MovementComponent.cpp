/*
 * Drives a navigation agent and remembers the last target and speed even when there is no agent.
 * Awake switches the agent off; Start switches it on and sets Inited. MoveTo switches it on as
 * well, so a move ordered after Break works again, and one ordered before Start would end the hold
 * early.
 */
#include "game/transport/agents/MovementComponent.h"

#include "engine/physics/Collider.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "game/transport/agents/DestinationTrigger.h"

namespace game::transport {

void MovementComponent::SetSpeed(float speed) {
    _speed = speed;
    if (engine::NavAgent* agent = _navMeshAgent.Get()) {
        agent->SetSpeed(speed);
    }
}

glm::vec3 MovementComponent::Velocity() const {
    engine::NavAgent* agent = _navMeshAgent.Get();
    return agent ? agent->Velocity() : glm::vec3(0.0F);
}

void MovementComponent::MoveTo(glm::vec3 position) {
    _point = position;
    engine::NavAgent* agent = _navMeshAgent.Get();
    if (!agent) {
        return;
    }
    agent->SetEnabled(true);
    agent->SetDestination(position);
}

// Goes through MoveTo, so it also replaces PointToMove with the current position and switches on
// an agent that Break had turned off.
void MovementComponent::Stop() { MoveTo(GetTransform().Position()); }

void MovementComponent::MoveToIdlePoint() {
    if (engine::SceneObject* idle = _idlePoint.Get()) {
        MoveTo(idle->GetTransform().Position());
    }
}

void MovementComponent::Break() {
    if (engine::NavAgent* agent = _navMeshAgent.Get()) {
        agent->SetEnabled(false);
    }
}

void MovementComponent::Describe(engine::Fields& f) {
    f("navMeshAgent", _navMeshAgent);
    f("idlePoint", _idlePoint);
}

void MovementComponent::Awake() {
    if (engine::NavAgent* agent = _navMeshAgent.Get()) {
        agent->SetEnabled(false);
        // A speed set before Awake is applied here; zero leaves the agent's own speed as it is.
        if (_speed > 0) {
            agent->SetSpeed(_speed);
        }
    }
}

void MovementComponent::Start() {
    if (engine::NavAgent* agent = _navMeshAgent.Get()) {
        agent->SetEnabled(true);
    }
    _inited = true;
}

void MovementComponent::OnTriggerEnter(engine::Collider& other) {
    if (auto* trigger = other.Object().GetComponent<DestinationTrigger>()) {
        OnEnterDestinationTrigger.Raise(*trigger);
    }
}

}  // namespace game::transport
