#include "game/orders/TruckTripView.h"

#include "core/animation/BaseAnimatorStates.h"
#include "engine/scene/RefField.h"
#include "game/transport/agents/DestinationTrigger.h"
#include "game/transport/agents/MovementComponent.h"
#include "game/transport/agents/TransportAnimationComponent.h"

namespace game::orders {

void TruckTripView::Describe(engine::Fields& f) {
    f("_animator", _animator);
    f("_transportAnimation", _transportAnimation);
}

void TruckTripView::CollectStates() {
    if (!_baseAnimatorStates.empty() || !_animator) {
        return;
    }
    _baseAnimatorStates = _animator->GetBehaviours<core::animation::BaseAnimatorStates>();
    for (auto* state : _baseAnimatorStates) {
        state->OnExitState.Subscribe(*this, &TruckTripView::ExitState);
    }
}

void TruckTripView::ExitState(const engine::AnimatorStateInfo& info) {
    if (info.IsName(_anLoaderComing)) {
        OnComingEnded();
    } else if (info.IsName(_anLoaderGoing)) {
        OnGoingEnded();
    }
}

void TruckTripView::PlayGoing() {
    CollectStates();
    if (_animator) {
        _animator->Play(_anLoaderGoing);
    }
}

void TruckTripView::CargoResource(const core::resources::IResourceConfig& resource, int count) {
    if (_transportAnimation) {
        engine::Ref<TruckTripView> self(this);
        _transportAnimation->Loading(&resource, count, [self] {
            if (self) {
                self->OnCargoLoaded();
            }
        });
    }
}

void TruckTripView::UnloadResources() {
    if (_transportAnimation) {
        _transportAnimation->UnloadResource();
    }
}

}  // namespace game::orders
