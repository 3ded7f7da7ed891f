#pragma once

#include <functional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/StayRelay.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"

namespace game::transport {

class MovementComponent;

/// A trigger volume where movers arrive: a warehouse's input or output, an idle point, a truck's bay. Arrival is
/// known only from the volume, never from distance, so a trip step ends exactly when the vehicle's collider is in.
/// It remembers who is inside; movers that leave the world leave the volume too, and a destroyed mover reads as
/// absent. Its forward direction is the way a vehicle faces once it has arrived.
class DestinationTrigger : public engine::StayRelay {
public:
    engine::Event<MovementComponent&> OnEnter;
    engine::Event<MovementComponent&> OnExit;
    engine::Event<MovementComponent&> OnStay;

    bool IsStayInTrigger() const { return _isStayInTrigger; }
    bool IsObjectStayInTrigger(const MovementComponent& mover) const;

    /// Calls `onEnter` at once when `mover` is inside already; otherwise once, when that mover (and no other)
    /// enters. The waiting handler belongs to `owner` and ends with it; the connection names it (empty when the call
    /// was made at once).
    engine::Connection AddListenerEnter(const engine::Owner& owner, MovementComponent& mover,
                                        std::function<void()> onEnter);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    bool ListensToStay() const override { return OnStay.Count() > 0; }
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Forget(const MovementComponent& mover);

    bool _isStayInTrigger = false;
    std::vector<engine::Ref<MovementComponent>> _movementComponents;
};

}  // namespace game::transport
