#pragma once

#include <functional>

#include "core/resources/ResourceConfig.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Tweens.h"
#include "game/transport/agents/DestinationTrigger.h"
#include "game/transport/agents/MovementComponent.h"
#include "game/transport/agents/TransportAnimationComponent.h"
#include "game/transport/agents/TransportVfxComponent.h"

namespace game::transport::agents {

/// The one face an agent's service sees of its vehicle: movement, facing, cargo and the sleep effect, so that the
/// service's trip logic never touches a scene component directly.
class TransportAgentView {
public:
    static constexpr double TurnSeconds = 0.25;

    ENGINE_INJECT(TransportAgentView(MovementComponent& movementComponent,
                                     TransportAnimationComponent& animationComponent,
                                     TransportVfxComponent* transportVfxComponent, engine::Tweens& tweens))
        : _movementComponent(movementComponent),
          _animationComponent(animationComponent),
          _transportVfxComponent(transportVfxComponent),
          _tweens(tweens) {}

    void Init(float speed, DestinationTrigger& idle);
    void Loading(const core::resources::IResourceConfig* resource, int count, std::function<void()> onComplete);
    void Unloading(const core::resources::IResourceConfig* resource, int count, std::function<void()> onComplete);
    void SetResource(const core::resources::IResourceConfig* resource, int count);
    /// Turns the body, linearly over a quarter second, to face the way the trigger faces; then calls `onComplete`.
    /// The turn belongs to `owner` and ends with it.
    engine::TweenHandle RotateTo(DestinationTrigger& destination, const engine::Owner& owner,
                                 std::function<void()> onComplete);
    void ShowSleepVfx(bool show);
    /// Sends the vehicle home and clears its cargo.
    void Break();

    MovementComponent& GetMovementComponent() const { return _movementComponent; }
    TransportAnimationComponent& GetAnimationComponent() const { return _animationComponent; }

private:
    MovementComponent& _movementComponent;
    TransportAnimationComponent& _animationComponent;
    TransportVfxComponent* _transportVfxComponent;
    engine::Tweens& _tweens;
    DestinationTrigger* _trigger = nullptr;
};

}  // namespace game::transport::agents
