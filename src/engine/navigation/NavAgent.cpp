/*
 * Turns a requested destination into movement of the scene object. SetDestination plans through
 * Replan, which asks Navigation for corners, and Move follows them frame by frame, setting
 * position and facing. Navigation calls Move from its step, after calling Replan on agents under
 * way if that step rebuilt the mesh.
 */
#include "engine/navigation/NavAgent.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/navigation/Navigation.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

bool NavAgent::SetDestination(glm::vec3 destination) {
    if (!_navigation || !ActiveAndEnabled()) {
        return false;
    }
    // Stored before planning because Replan reads it. A failed plan also drops the path walked
    // until now.
    _destination = destination;
    Replan();
    return HasPath();
}

glm::vec3 NavAgent::Destination() const { return HasPath() ? _path.Destination() : _destination; }

void NavAgent::ResetPath() { _path.Clear(); }

void NavAgent::SetStopped(bool stopped) {
    _stopped = stopped;
    if (stopped) {
        _path.Halt();
    }
}

float NavAgent::RemainingDistance() const {
    return HasPath() ? _path.RemainingDistance(Object().GetTransform().Position()) : 0.0F;
}

bool NavAgent::Arrived() const {
    // Advance halts at the stopping distance, where rounding can leave the remainder a hair above
    // it; without the tolerance such an agent would not count as arrived.
    constexpr float Tolerance = 1e-4F;
    return HasPath() && RemainingDistance() <= _stoppingDistance + Tolerance;
}

void NavAgent::Replan() {
    Navigation* navigation = _navigation.Get();
    std::optional<std::vector<glm::vec3>> path =
        navigation ? navigation->FindPath(Object().GetTransform().Position(), _destination) : std::nullopt;
    if (path && !path->empty()) {
        _path.SetPath(std::move(*path));
    } else {
        _path.Clear();
    }
}

void NavAgent::Move(float delta) {
    if (_stopped || !HasPath()) {
        _path.Halt();
        return;
    }
    Transform& transform = Object().GetTransform();
    const glm::vec3 position = transform.Position();
    const glm::vec3 next = _path.Advance(position, _speed, _stoppingDistance, delta);
    if (next == position) {
        return;
    }
    transform.SetPosition(next);
    const glm::vec3 velocity = _path.Velocity();
    // Almost vertical motion gives no usable heading, so the old facing stays. Otherwise atan2(x,
    // z) is the yaw that turns +Z towards the motion: velocity (1, 0, 0) gives 90 degrees.
    if (velocity.x * velocity.x + velocity.z * velocity.z > 1e-8F) {
        transform.SetRotation(glm::angleAxis(std::atan2(velocity.x, velocity.z), glm::vec3(0.0F, 1.0F, 0.0F)));
    }
}

void NavAgent::Describe(Fields& fields) {
    fields("speed", _speed);
    fields("stoppingDistance", _stoppingDistance);
}

void NavAgent::OnEnable() {
    if (!_navigation) {
        Navigation& navigation = Object().GetScene().Services().navigation;
        navigation.Add(*this);
        _navigation = &navigation;
    }
}

void NavAgent::OnDisable() {
    if (Navigation* navigation = _navigation.Get()) {
        navigation->Remove(*this);
    }
    _navigation = nullptr;
    _path.Clear();
}

// Navigation keeps raw pointers to its agents, so one must leave before its memory goes.
NavAgent::~NavAgent() {
    if (Navigation* navigation = _navigation.Get()) {
        navigation->Remove(*this);
    }
}

}  // namespace engine
