/*
 * Fills one agent's container from the references set on the component, then builds the agent's
 * service and keeps a raw pointer to it for taps and PutToSleep. Required references are checked
 * before the first binding, so a half-configured agent stops with an error that names its scene
 * path. The service is bound last, after the parts it is made from.
 */
#include "game/transport/agents/TransportAgentInstaller.h"

#include "core/startup/ICreator.h"
#include "engine/scene/RefField.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "game/transport/TransferOrderContainer.h"
#include "game/transport/agents/AgentTask.h"
#include "game/transport/agents/TransportAgentService.h"
#include "game/transport/agents/TransportAgentView.h"

namespace game::transport {

void TransportAgentInstaller::Describe(engine::Fields& f) {
    f("transportConfig", _transportConfig);
    f("movementComponent", _movementComponent);
    f("transportVfxComponent", _transportVfxComponent);
    f("animationComponent", _animationComponent);
    f("idlePoint", _idlePoint);
}

void TransportAgentInstaller::InstallBindings(engine::Container& container) {
    if (!_transportConfig || !_movementComponent || !_animationComponent || !_idlePoint) {
        throw engine::InjectionError("TransportAgentInstaller on " + engine::ScenePath(Object()) +
                                     " needs its configuration, movement, animation and idle point");
    }
    container.Bind<core::startup::ICreator, core::startup::CreatorInDiContainer>().NonLazy();
    container.Bind<TransportConfig>().FromInstance(*_transportConfig);
    container.Bind<agents::TransportAgentModelFactory>().NonLazy();
    container.Bind<DestinationTrigger>().FromInstance(*_idlePoint);
    container.Bind<MovementComponent>().FromInstance(*_movementComponent);
    // The effects are the one optional reference: without them the type is still bound, but to
    // null.
    if (TransportVfxComponent* vfx = _transportVfxComponent.Get()) {
        container.Bind<TransportVfxComponent>().FromInstance(*vfx);
    } else {
        container.Bind<TransportVfxComponent>().FromNull();
    }
    container.Bind<TransportAnimationComponent>().FromInstance(*_animationComponent);
    container.Bind<agents::TransportAgentView>().NonLazy();
    container.Bind<agents::AgentTaskFactory>().NonLazy();
    try {
        // Only a probe: the result is dropped, and a standard exception is turned into an error
        // that names this object. Nothing above binds the queue, so it has to come from the
        // enclosing context.
        container.Resolve<TransferOrderContainer>();
    } catch (const std::exception&) {
        throw engine::InjectionError("Null TransferContainer: " + engine::ScenePath(Object()));
    }
    container.Bind<transport::TransportAgentService, engine::IInitializable>()
        .To<transport::TransportAgentService>()
        .NonLazy();
    // Resolving here means the pointer is set by the time the method returns; until then it is
    // null and PutToSleep does nothing.
    _transportAgentService = &container.Resolve<transport::TransportAgentService>();
}

void TransportAgentInstaller::PutToSleep() {
    if (_transportAgentService) {
        _transportAgentService->GetSleepingComponent().PutToSleep();
    }
}

}  // namespace game::transport
