/*
 * Passes an agent's orders on to the vehicle's parts: speed and the trip home go to the mover,
 * cargo to the animation component, sleep to the optional effect. The turn is the one piece worked
 * out here, as a tween on the animation component's transform.
 */
#include "game/transport/agents/TransportAgentView.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/SceneObject.h"

namespace game::transport::agents {

void TransportAgentView::Init(float speed, DestinationTrigger& idle) {
    _trigger = &idle;
    _movementComponent.SetSpeed(speed);
    _animationComponent.Init(idle);
}

void TransportAgentView::Loading(const core::resources::IResourceConfig* resource, int count,
                                 std::function<void()> onComplete) {
    _animationComponent.Loading(resource, count, std::move(onComplete));
}

void TransportAgentView::Unloading(const core::resources::IResourceConfig* resource, int count,
                                   std::function<void()> onComplete) {
    _animationComponent.Unloading(resource, count, std::move(onComplete));
}

void TransportAgentView::SetResource(const core::resources::IResourceConfig* resource, int count) {
    _animationComponent.SetResource(resource, count);
}

engine::TweenHandle TransportAgentView::RotateTo(DestinationTrigger& destination, const engine::Owner& owner,
                                                 std::function<void()> onComplete) {
    engine::Transform& body = _animationComponent.GetTransform();
    const glm::vec3 forward = destination.GetTransform().Forward();
    const glm::quat from = body.Rotation();
    // Only the heading counts, since the trigger's tilt is dropped: a forward of (0, 0, 1) gives
    // angle 0, and (1, 0, 0) gives a quarter turn about the vertical axis. Both rotations are
    // captured by value, so a trigger that moves later does not bend a turn under way.
    const glm::quat to = glm::angleAxis(std::atan2(forward.x, forward.z), glm::vec3(0.0F, 1.0F, 0.0F));
    engine::Ref<TransportAnimationComponent> turned(_animationComponent);
    engine::TweenHandle turn = _tweens.Value(owner, 0.0F, 1.0F, TurnSeconds, [turned, from, to](float t) {
        // The tween can outlive the component, so the reference is tested at each step.
        if (turned) {
            turned->GetTransform().SetRotation(glm::slerp(from, to, t));
        }
    });
    turn.SetUnscaled().OnComplete(std::move(onComplete));
    return turn;
}

void TransportAgentView::ShowSleepVfx(bool show) {
    if (_transportVfxComponent) {
        _transportVfxComponent->SetActiveSleepVfx(show);
    }
}

void TransportAgentView::Break() {
    _movementComponent.MoveToIdlePoint();
    _animationComponent.UnloadResource();
}

}  // namespace game::transport::agents
