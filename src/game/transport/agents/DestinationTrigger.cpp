/*
 * Keeps the list of movers inside a volume and turns collider callbacks into mover events. Enter
 * and exit update the list before raising their event, so a listener that asks
 * IsObjectStayInTrigger gets the new state. AddListenerEnter builds a one-time wait on top: it
 * answers from the list when the mover is inside and from OnEnter otherwise.
 */
#include "game/transport/agents/DestinationTrigger.h"

#include <algorithm>
#include <memory>

#include "engine/scene/SceneObject.h"
#include "game/transport/agents/MovementComponent.h"

namespace game::transport {

bool DestinationTrigger::IsObjectStayInTrigger(const MovementComponent& mover) const {
    return std::any_of(_movementComponents.begin(), _movementComponents.end(),
                       [&](const engine::Ref<MovementComponent>& inside) { return inside.Get() == &mover; });
}

engine::Connection DestinationTrigger::AddListenerEnter(const engine::Owner& owner, MovementComponent& mover,
                                                        std::function<void()> onEnter) {
    if (IsObjectStayInTrigger(mover)) {
        onEnter();
        return {};
    }
    // Shared because the handler needs its own connection to unsubscribe, and that is known once
    // Subscribe has returned.
    auto connection = std::make_shared<engine::Connection>();
    engine::Ref<MovementComponent> awaited(mover);
    *connection =
        OnEnter.Subscribe(owner, [this, awaited, connection, onEnter = std::move(onEnter)](MovementComponent& entered) {
            // A destroyed mover reads as null here and matches no entrant, so its wait stays
            // unanswered.
            if (awaited.Get() != &entered) {
                return;
            }
            // Ended before the call, so that another entry caused by onEnter does not run it
            // again.
            OnEnter.Unsubscribe(*connection);
            onEnter();
        });
    return *connection;
}

void DestinationTrigger::OnTriggerEnter(engine::Collider& other) {
    auto* mover = other.Object().GetComponent<MovementComponent>();
    if (!mover) {
        return;
    }
    // A repeated enter adds no second entry but still raises the event.
    if (!IsObjectStayInTrigger(*mover)) {
        _movementComponents.emplace_back(mover);
    }
    OnEnter.Raise(*mover);
}

void DestinationTrigger::OnTriggerStay(engine::Collider& other) {
    if (OnStay.Count() == 0) {
        return;  // told every frame for every mover inside: the mover is looked for only when someone listens
    }
    if (auto* mover = other.Object().GetComponent<MovementComponent>()) {
        OnStay.Raise(*mover);
    }
}

void DestinationTrigger::OnTriggerExit(engine::Collider& other) {
    auto* mover = other.Object().GetComponent<MovementComponent>();
    if (!mover) {
        return;
    }
    Forget(*mover);
    OnExit.Raise(*mover);
}

void DestinationTrigger::Forget(const MovementComponent& mover) {
    // Entries of destroyed movers are cleared out here too; until then they match no mover.
    std::erase_if(_movementComponents, [&](const engine::Ref<MovementComponent>& inside) {
        return !inside.Alive() || inside.Get() == &mover;
    });
}

}  // namespace game::transport
