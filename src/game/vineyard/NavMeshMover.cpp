/*
 * Drives a worker figure through its animator and its navigation agent: orders set the pose, the
 * walk or both, and each frame the agent's speed is fed to the animator. An order to walk records
 * its target, from which GetDistance tells the field systems whether the figure has arrived. Poses
 * need the animator and walking needs the agent as well; a missing one throws.
 */
#include "game/vineyard/NavMeshMover.h"

#include <stdexcept>

#include "engine/scene/RefField.h"
#include "engine/scene/ScenePath.h"

namespace game::vineyard {

void NavMeshMover::Describe(engine::Fields& f) {
    f("_boxGrape", _boxGrape);
    f("_config", _config);
    f("_animator", _animator);
    f("_revenueVfx", _revenueVfx);
}

void NavMeshMover::OnEnable() {
    _agent = Object().GetComponent<engine::NavAgent>();
    _baseAnimatorStates.clear();
    if (_animator && _animator->Controller()) {
        _baseAnimatorStates = _animator->GetBehaviours<core::animation::BaseAnimatorStates>();
        for (auto* states : _baseAnimatorStates) {
            states->OnExitState.Subscribe(*this, &NavMeshMover::ExitWork);
        }
    }
}

void NavMeshMover::OnDisable() {
    // Walks the list gathered in OnEnable, so each subscription is undone on the same object
    // before the list is cleared.
    for (auto* states : _baseAnimatorStates) {
        states->OnExitState.Unsubscribe(*this, &NavMeshMover::ExitWork);
    }
    _baseAnimatorStates.clear();
}

void NavMeshMover::Update() {
    if (_animator && _agent) {
        _animator->SetFloat("Speed", glm::length(_agent->Velocity()));
    }
}

engine::Animator& NavMeshMover::Look() const {
    if (!_animator) {
        throw std::logic_error("the worker " + engine::ScenePath(Object()) + " has no animator");
    }
    return *_animator;
}

engine::NavAgent& NavMeshMover::NavigationAgent() {
    // Lets Init and SetDestination work before OnEnable has run.
    if (!_agent) {
        _agent = Object().GetComponent<engine::NavAgent>();
    }
    if (!_agent) {
        throw std::logic_error("the worker " + engine::ScenePath(Object()) + " has no navigation agent");
    }
    return *_agent;
}

void NavMeshMover::Init(float speed, float stoppingDistance) {
    engine::NavAgent& agent = NavigationAgent();
    agent.SetStoppingDistance(stoppingDistance);
    agent.SetSpeed(speed);
}

bool NavMeshMover::HasWorking() const { return Look().HasParameter("Working"); }

void NavMeshMover::SetDestination(glm::vec3 point) {
    Look().Play("Motion");
    engine::NavAgent& agent = NavigationAgent();
    // Undoes an earlier StopMoving, which would otherwise still hold the agent.
    agent.SetStopped(false);
    _targetPoint = point;
    agent.SetDestination(point);
    if (HasWorking()) {
        Look().SetBool("Working", false);
    }
}

float NavMeshMover::GetDistance() const {
    // The largest float fails the arrival tests, so a figure that was never sent does not count as
    // arrived.
    if (!_targetPoint) {
        return NoDistance;
    }
    const glm::vec3 at = GetTransform().Position();
    // Height is left out: from (0, 0, 0), a target at (3, 7, 4) is 5 away.
    return glm::length(glm::vec2(at.x - _targetPoint->x, at.z - _targetPoint->z));
}

void NavMeshMover::StopMoving() { NavigationAgent().SetStopped(true); }

void NavMeshMover::StartWork(const char* state) {
    // A look without the Working parameter gets no work pose; the call does nothing.
    if (HasWorking()) {
        Look().Play(state);
        Look().SetBool("Working", true);
    }
}

void NavMeshMover::SetLoaded(float value) {
    for (const engine::AnimatorParameter& parameter : Look().Parameters()) {
        if (parameter.name == "Loaded") {
            // A Bool parameter takes any value above 0 as loaded, so 0.5 becomes true; otherwise
            // the value itself is set.
            if (parameter.type == engine::ParameterType::Bool) {
                Look().SetBool("Loaded", value > 0);
            } else {
                Look().SetFloat("Loaded", value);
            }
        }
    }
}

void NavMeshMover::Loading() {
    SetLoaded(_config ? _config->LoadingValue : 1.0F);
    if (_boxGrape) {
        _boxGrape->SetActive(true);
    }
}

void NavMeshMover::Unloading() {
    SetLoaded(_config ? _config->UnloadingValue : 0.0F);
    if (_boxGrape) {
        _boxGrape->SetActive(false);
    }
}

void NavMeshMover::ExitWork(const engine::AnimatorStateInfo& /*info*/) {
    if (_revenueVfx) {
        _revenueVfx->System().Burst(RevenueBurst, _revenueVfx->GetTransform().Position());
    }
}

}  // namespace game::vineyard
