/*
 * Shares one truck between the regular and automatic sets. An update of either set leads to a look
 * at both sets' trip flags, which may start the view's trip; the view's two end events then unload
 * the cargo and mark the carried set's trip complete. The carried set's status decides whether the
 * truck is taken.
 */
#include "game/orders/sets/SetTruck.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/orders/sets/SetOrdersService.h"

namespace game::orders::sets {

void TransportationView::Describe(engine::Fields& f) {
    f("_anLoaderGoing", _anLoaderGoing);
    f("_anLoaderComing", _anLoaderComing);
    TruckTripView::Describe(f);
}

void TransportationView::StartTransportation(OrdersData& data) {
    _ordersData = &data;
    PlayGoing();
}

void TransportationView::OnCargoLoaded() { Object().GetScene().Services().diagnostics.Log("CargoComplete"); }

TransportationService::TransportationService(TransportationView& view, IOrdersService& service)
    : _transportationView(view), _ordersService(service) {
    _ordersService.RegularOrdersData().OnUpdate.Subscribe(*this, [this] { CheckOrderStatuses(); });
    _ordersService.AutoOrdersData().OnUpdate.Subscribe(*this, [this] { CheckOrderStatuses(); });
    view.OnCompleteGoing.Subscribe(*this, [this](OrdersData*) { _transportationView.UnloadResources(); });
    view.OnCompleteTransportation.Subscribe(*this, [](OrdersData* data) {
        // The set is null when the view ends a trip that StartTransportation never began.
        if (data != nullptr) {
            data->GetTransportation().SetCompleteTransporting(true);
        }
    });
    // Picks up a trip already flagged before the subscriptions above, without waiting for the next
    // update.
    CheckOrderStatuses();
}

void TransportationService::CheckOrderStatuses() {
    CheckOrder(_ordersService.AutoOrdersData());
    CheckOrder(_ordersService.RegularOrdersData());
}

void TransportationService::CheckOrder(OrdersData& data) {
    // The truck stays taken until the carried set's status leaves Transportation, so another set's
    // update cannot redirect it.
    if (_ordersData != nullptr && _ordersData->GetStatus() == Status::Transportation) {
        return;
    }
    _ordersData = nullptr;
    const Transportation& truck = data.GetTransportation();
    // The start flag alone is not enough: a set whose truck is back must not be sent again.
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
