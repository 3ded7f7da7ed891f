#include "game/orders/TruckView.h"

#include "core/animation/BaseAnimatorStates.h"
#include "engine/container/Container.h"
#include "engine/scene/RefField.h"
#include "game/orders/IDeliveryServices.h"
#include "game/transport/agents/DestinationTrigger.h"
#include "game/transport/agents/MovementComponent.h"
#include "game/transport/agents/TransportAnimationComponent.h"

namespace game::orders {

void TruckView::Describe(engine::Fields& f) {
    f("_animator", _animator);
    f("_transportAnimation", _transportAnimation);
}

void TruckView::Inject(engine::Container& container) {
    if (auto* delivery = container.TryResolve<IOrderDeliveryService>()) {
        Construct(*delivery);
    }
}

void TruckView::Awake() { CollectStates(); }

void TruckView::CollectStates() {
    if (!_baseAnimatorStates.empty() || !_animator) {
        return;
    }
    _baseAnimatorStates = _animator->GetBehaviours<core::animation::BaseAnimatorStates>();
    for (auto* state : _baseAnimatorStates) {
        state->OnExitState.Subscribe(*this, &TruckView::ExitState);
    }
}

void TruckView::Construct(IOrderDeliveryService& delivery) { delivery.AddView(*this); }

void TruckView::StartTransportation() {
    CollectStates();
    if (_animator) {
        _animator->Play(AnLoaderGoing);
    }
}

void TruckView::CargoResource(const core::resources::IResourceConfig& resource, int count) {
    if (_transportAnimation) {
        _transportAnimation->Loading(&resource, count, [] {});
    }
}

void TruckView::CompleteGoing() {
    if (_transportAnimation) {
        _transportAnimation->UnloadResource();
    }
}

void TruckView::ExitState(const engine::AnimatorStateInfo& info) {
    if (info.IsName(AnLoaderComing)) {
        OnCompleteTransportation.Raise();
    } else if (info.IsName(AnLoaderGoing)) {
        CompleteGoing();
    }
}

}  // namespace game::orders
