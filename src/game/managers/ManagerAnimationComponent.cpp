/*
 * Finds the animator and the mover once, then copies the mover's speed into the animator every
 * frame and fires a random trigger on request. The lookup runs from `Awake` or from the first
 * request for an action, whichever comes first, and fills the trigger list that the random draw
 * uses.
 */
#include "game/managers/ManagerAnimationComponent.h"

#include <glm/glm.hpp>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/transport/agents/MovementComponent.h"

namespace game::managers {

void ManagerAnimationComponent::Awake() { Find(); }

void ManagerAnimationComponent::Find() {
    if (_found) {
        return;
    }
    // Set before the search, so a lookup that finds nothing is not repeated and the trigger names
    // are never added twice.
    _found = true;
    _movementComponent = Object().GetComponentInChildren<transport::MovementComponent>(true);
    for (engine::Transform* child : GetTransform().Children()) {
        if (auto* animator = child->Object().GetComponentInChildren<engine::Animator>(true)) {
            _animator = animator;
            // The first child that yields an animator wins; later children are not searched.
            break;
        }
    }
    if (engine::Animator* animator = _animator.Get()) {
        for (const engine::AnimatorParameter& parameter : animator->Parameters()) {
            if (parameter.type == engine::ParameterType::Trigger) {
                _actionAnims.push_back(parameter.name);
            }
        }
    }
}

void ManagerAnimationComponent::Update() {
    engine::Animator* animator = _animator.Get();
    transport::MovementComponent* mover = _movementComponent.Get();
    if (!animator || !mover || !animator->ActiveAndEnabled()) {
        return;
    }
    animator->SetFloat(SpeedParam, glm::length(mover->Velocity()));
}

void ManagerAnimationComponent::PlayRandomActionAnim() {
    Find();
    engine::Animator* animator = _animator.Get();
    // An empty list leaves no index to draw.
    if (!animator || _actionAnims.empty()) {
        return;
    }
    const int index = Object().GetScene().Services().random.Range(0, static_cast<int>(_actionAnims.size()));
    animator->SetTrigger(_actionAnims[static_cast<std::size_t>(index)]);
}

}  // namespace game::managers
