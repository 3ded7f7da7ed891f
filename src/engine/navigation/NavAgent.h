#pragma once

#include <glm/glm.hpp>

#include "engine/navigation/PathFollower.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Navigation;

/// Moves its object over the navigation mesh to a destination at a constant speed. A destination is planned at
/// once into a path of corners, which the agent then follows itself each frame (no avoidance between agents). It
/// turns to face the way it moves. Only an enabled agent on an active object moves or takes a destination: asking
/// one that is switched off does nothing and returns false, as does a destination that no path reaches.
class NavAgent : public Component {
public:
    NavAgent() = default;

    bool SetDestination(glm::vec3 destination);
    /// The end of the current path (the reachable point nearest the one asked for), else the last one asked for.
    glm::vec3 Destination() const;
    bool HasPath() const { return _path.HasPath(); }
    void ResetPath();

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    /// A stopped agent keeps its path and stands still until released.
    bool IsStopped() const { return _stopped; }
    void SetStopped(bool stopped);

    glm::vec3 Velocity() const { return _path.Velocity(); }
    /// Along the path from where the agent stands; zero without a path.
    float RemainingDistance() const;
    /// Has a path and is within the stopping distance of its end.
    bool Arrived() const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    ~NavAgent() override;

private:
    friend class Navigation;
    void Move(float delta);
    void Replan();

    navigation::PathFollower _path;
    glm::vec3 _destination{0.0F};
    float _speed = 3.5F;
    float _stoppingDistance = 0;
    bool _stopped = false;
    Ref<Navigation> _navigation;
};

}  // namespace engine
