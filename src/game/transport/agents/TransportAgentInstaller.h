#pragma once

#include "core/input/IRaycastable.h"
#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/transport/agents/DestinationTrigger.h"
#include "game/transport/agents/MovementComponent.h"
#include "game/transport/agents/TransportAgentModel.h"
#include "game/transport/agents/TransportAnimationComponent.h"
#include "game/transport/agents/TransportVfxComponent.h"

namespace game::transport {

class TransportAgentService;

/// Makes a scene object a transport agent: its own container holds the agent's configuration, model, view, task
/// factory and service, built at once; the transfer-order queue and the agent list come from the enclosing
/// transport context. A tap on the object wakes the agent, which is why the installer sits beside the collider.
class TransportAgentInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

    transport::TransportAgentService* TransportAgentService() const { return _transportAgentService; }
    /// What the editor sets, for agents put together in code.
    void Setup(TransportConfig& config, MovementComponent& movement, TransportVfxComponent* vfx,
               TransportAnimationComponent& animation, DestinationTrigger& idlePoint) {
        _transportConfig = engine::AssetRef<TransportConfig>(&config);
        _movementComponent = movement;
        _transportVfxComponent = vfx;
        _animationComponent = animation;
        _idlePoint = idlePoint;
    }
    /// Puts the agent to sleep at once; a development aid.
    void PutToSleep();

private:
    engine::AssetRef<TransportConfig> _transportConfig;
    engine::Ref<MovementComponent> _movementComponent;
    engine::Ref<TransportVfxComponent> _transportVfxComponent;
    engine::Ref<TransportAnimationComponent> _animationComponent;
    engine::Ref<DestinationTrigger> _idlePoint;
    transport::TransportAgentService* _transportAgentService = nullptr;
};

/// Marks an agent's collider as tappable, so that taps on the vehicle reach the agents.
class TransportRaycastable : public engine::Component, public core::input::IRaycastable {};

}  // namespace game::transport
