/*
 * Leads one agent round a circular list of stops. Awake hands each stop the shared animator and
 * movement component, and OnEnable starts the stop at the current index. Execute sends the agent
 * to the stop's trigger, entering it fires the animation, and leaving the animator state of that
 * name calls NextAnimation, which starts the following stop.
 */
#include "game/winery/world/WineryAnimationController.h"

#include <glm/geometric.hpp>

#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"

namespace game::winery::world {

void PointAnimation::Describe(engine::Fields& f) {
    f("_animationName", _animationName);
    f("_trigger", _trigger);
}

void PointAnimation::Init(const engine::Owner& owner, engine::Animator& animator,
                          transport::MovementComponent& movement, std::function<void()> onEndAnimation) {
    _owner = &owner;
    _animator = &animator;
    _movementComponent = &movement;
    _onEndAnimation = std::move(onEndAnimation);
    // The callbacks keep this stop's address, so the vector that holds the stops must not grow or
    // be reordered after Init.
    for (auto* states : animator.GetBehaviours<core::animation::BaseAnimatorStates>()) {
        states->OnExitState.Subscribe(owner,
                                      [this](const engine::AnimatorStateInfo& info) { OnExitAnimationState(info); });
    }
}

void PointAnimation::Execute() {
    if (_movementComponent == nullptr || !_trigger) {
        return;
    }
    _trigger->AddListenerEnter(*_owner, *_movementComponent, [this] { OnEnterTrigger(); });
    _movementComponent->MoveTo(_trigger->GetTransform().Position());
}

void PointAnimation::Stop() {
    if (_movementComponent != nullptr) {
        _movementComponent->Stop();
    }
}

void PointAnimation::OnEnterTrigger() {
    if (_animator != nullptr) {
        _animator->SetTrigger(_animationName);
    }
}

void PointAnimation::OnExitAnimationState(const engine::AnimatorStateInfo& info) {
    // Every stop hears the exits of the one shared animator; the name check lets through only the
    // end of its own animation.
    if (info.IsName(_animationName) && _onEndAnimation) {
        _onEndAnimation();
    }
}

void WineryAnimationController::Describe(engine::Fields& f) {
    f("_movement", _movement);
    f("_animator", _animator);
    f("_animations", _animations);
}

void WineryAnimationController::Awake() {
    // Without both references _ready stays false, and OnEnable, Update and OnDisable do nothing.
    if (!_movement || !_animator) {
        return;
    }
    for (PointAnimation& point : _animations) {
        point.Init(*this, *_animator, *_movement, [this] { NextAnimation(); });
    }
    _ready = true;
}

void WineryAnimationController::OnEnable() {
    // The index is not reset on disable, so the agent is sent again to the stop it was on.
    if (_ready && !_animations.empty()) {
        _animations[static_cast<std::size_t>(_currentIndex)].Execute();
    }
}

void WineryAnimationController::Update() {
    if (_ready) {
        // Only the length counts, not the direction: velocity components of 3 and 4 give a speed
        // of 5.
        _animator->SetFloat("Speed", glm::length(_movement->Velocity()));
    }
}

void WineryAnimationController::NextAnimation() {
    if (_animations.size() < 2) {
        return;  // a round of one stop has nowhere to go next
    }
    // Wraps to the start: with three stops, index 2 becomes (2 + 1) % 3 = 0.
    _currentIndex = (_currentIndex + 1) % static_cast<int>(_animations.size());
    _animations[static_cast<std::size_t>(_currentIndex)].Execute();
}

void WineryAnimationController::OnDisable() {
    if (!_ready || _animations.empty()) {
        return;
    }
    _animations[static_cast<std::size_t>(_currentIndex)].Stop();
    for (PointAnimation& point : _animations) {
        point.Stop();
    }
}

}  // namespace game::winery::world
