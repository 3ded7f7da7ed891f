/*
 * Plays an order truck's trip on an animator and turns the ends of its two states into calls on
 * the derived truck. CollectStates hooks ExitState to the animator's state behaviours, and
 * ExitState passes each end on. A trip starts fresh through PlayGoing or partway through
 * PlayTripFrom.
 */
#include "game/orders/TruckTripView.h"

#include "core/animation/BaseAnimatorStates.h"
#include "engine/animation/AnimatorController.h"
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
    // A filled list means the handlers are already subscribed; a missing animator or an empty
    // result lets the next call try again.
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

double TruckTripView::LegLength(const std::string& state) const {
    const engine::AnimatorController* controller = _animator ? _animator->Controller() : nullptr;
    if (!controller) {
        return 0;
    }
    for (const engine::AnimatorState& candidate : controller->states) {
        if (candidate.name != state) {
            continue;
        }
        std::string_view stem = candidate.clip;
        // With no slash, npos + 1 wraps to 0 and the whole name is kept.
        stem = stem.substr(stem.find_last_of('/') + 1);
        const double length = _animator->ClipLength(stem);
        // A 6 second clip at speed 2 lasts 3 seconds; a speed of zero or less leaves the length
        // undivided.
        return candidate.speed > 0 ? length / candidate.speed : length;
    }
    return 0;
}

void TruckTripView::PlayTripFrom(double seconds) {
    CollectStates();
    if (!_animator) {
        return;
    }
    const double going = LegLength(_anLoaderGoing);
    const double coming = LegLength(_anLoaderComing);
    // With legs of 4 and 6 seconds, 3 enters the going state at 0.75, 7 enters the coming state at
    // 0.5, and 10 counts as back.
    if (seconds < going) {
        _animator->Play(_anLoaderGoing, static_cast<float>(seconds / going));
        return;
    }
    // The going state is not played on this path, so its end cannot drop the cargo.
    UnloadResources();
    if (seconds < going + coming) {
        _animator->Play(_anLoaderComing, static_cast<float>((seconds - going) / coming));
        return;
    }
    OnComingEnded();
}

void TruckTripView::CargoResource(const core::resources::IResourceConfig& resource, int count) {
    if (_transportAnimation) {
        // The callback may run after this component is gone, so it tests the reference first.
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
