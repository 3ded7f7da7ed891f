#pragma once

#include <glm/glm.hpp>

#include "engine/navigation/NavAgent.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game::transport {

class DestinationTrigger;

/// What can be sent somewhere and stopped.
class IMovable {
public:
    virtual ~IMovable() = default;
    virtual void MoveTo(glm::vec3 position) = 0;
    virtual void Stop() = 0;
};

/// Moves a vehicle or a walker over the navigation mesh with the engine's path-following agent, and is what
/// destination triggers recognise when its object's collider enters them. The agent is held back until the
/// component's first frame, so that nothing plans a path before the object stands where the scene put it; callers
/// wait for `Inited`.
class MovementComponent : public engine::Component, public IMovable {
public:
    engine::Event<DestinationTrigger&> OnEnterDestinationTrigger;
    /// Raised as the component's object is switched on (true) or off (false) in the hierarchy.
    engine::Event<bool> OnActiveChanged;

    bool Inited() const { return _inited; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed);
    glm::vec3 PointToMove() const { return _point; }
    glm::vec3 Velocity() const;
    engine::NavAgent* NavMeshAgent() const { return _navMeshAgent.Get(); }
    void SetNavMeshAgent(engine::NavAgent* agent) { _navMeshAgent = agent; }

    void MoveTo(glm::vec3 position) override;
    /// Sets the agent's own position as its target: it stands where it is.
    void Stop() override;
    /// Sends the mover to its idle point, when it has one.
    void MoveToIdlePoint();
    void SetStartPosition(engine::SceneObject* idlePoint) { _idlePoint = idlePoint; }
    engine::SceneObject* IdlePoint() const { return _idlePoint.Get(); }
    /// Switches the navigation agent off.
    void Break();

    void Describe(engine::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override { OnActiveChanged.Raise(true); }
    void OnDisable() override { OnActiveChanged.Raise(false); }
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::NavAgent> _navMeshAgent;
    engine::Ref<engine::SceneObject> _idlePoint;
    glm::vec3 _point{0.0F};
    float _speed = 0;
    bool _inited = false;
};

}  // namespace game::transport
