#include "game/orders/sets/SetTruck.h"

#include "core/animation/BaseAnimatorStates.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/RefField.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/orders/sets/SetOrdersService.h"
#include "game/transport/agents/DestinationTrigger.h"
#include "game/transport/agents/MovementComponent.h"
#include "game/transport/agents/TransportAnimationComponent.h"

namespace game::orders::sets {

void TransportationView::Describe(engine::Fields& f) {
    f("_anLoaderGoing", _anLoaderGoing);
    f("_anLoaderComing", _anLoaderComing);
    f("_animator", _animator);
    f("_transportAnimation", _transportAnimation);
}

void TransportationView::Awake() { CollectStates(); }

void TransportationView::CollectStates() {
    if (!_baseAnimatorStates.empty() || !_animator) {
        return;
    }
    _baseAnimatorStates = _animator->GetBehaviours<core::animation::BaseAnimatorStates>();
    for (auto* state : _baseAnimatorStates) {
        state->OnExitState.Subscribe(*this, &TransportationView::ExitState);
    }
}

void TransportationView::ExitState(const engine::AnimatorStateInfo& info) {
    if (info.IsName(_anLoaderComing)) {
        OnCompleteTransportation.Raise(_ordersData);
    } else if (info.IsName(_anLoaderGoing)) {
        OnCompleteGoing.Raise(_ordersData);
    }
}

void TransportationView::StartTransportation(OrdersData& data) {
    _ordersData = &data;
    CollectStates();
    if (_animator) {
        _animator->Play(_anLoaderGoing);
    }
}

void TransportationView::CargoResource(const core::resources::IResourceConfig& resource, int count) {
    if (_transportAnimation) {
        engine::Diagnostics& diagnostics = Object().GetScene().Services().diagnostics;
        _transportAnimation->Loading(&resource, count, [&diagnostics] { diagnostics.Log("CargoComplete"); });
    }
}

void TransportationView::UnloadResources() {
    if (_transportAnimation) {
        _transportAnimation->UnloadResource();
    }
}

TransportationService::TransportationService(TransportationView& view, IOrdersService& service)
    : _transportationView(view), _ordersService(service) {
    _ordersService.RegularOrdersData().OnUpdate.Subscribe(*this, [this] { CheckOrderStatuses(); });
    _ordersService.AutoOrdersData().OnUpdate.Subscribe(*this, [this] { CheckOrderStatuses(); });
    view.OnCompleteGoing.Subscribe(*this, [this](OrdersData*) { _transportationView.UnloadResources(); });
    view.OnCompleteTransportation.Subscribe(*this, [](OrdersData* data) {
        if (data != nullptr) {
            data->GetTransportation().SetCompleteTransporting(true);
        }
    });
    CheckOrderStatuses();
}

void TransportationService::CheckOrderStatuses() {
    CheckOrder(_ordersService.AutoOrdersData());
    CheckOrder(_ordersService.RegularOrdersData());
}

void TransportationService::CheckOrder(OrdersData& data) {
    if (_ordersData != nullptr && _ordersData->GetStatus() == Status::Transportation) {
        return;
    }
    _ordersData = nullptr;
    const Transportation& truck = data.GetTransportation();
    if (truck.StartTransporting && !truck.CompleteTransporting) {
        _ordersData = &data;
        _transportationView.StartTransportation(data);
    }
}

bool TransportationService::CheckTransportingState() {
    if (_ordersData != nullptr && _ordersData->GetStatus() == Status::Transportation) {
        return true;
    }
    _ordersData = nullptr;
    return false;
}

}  // namespace game::orders::sets
