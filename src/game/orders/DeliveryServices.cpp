/*
 * Carries an order through its loading and the truck through its drive. Loading passes the missing
 * amount to the executor and feeds each reported unit back into the order, until the order's
 * removal breaks the executor. The drive is kept as a stored start time, written on departure and
 * emptied on return, which decides between a fresh trip and a resumed one.
 */
#include "game/orders/DeliveryServices.h"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime/Cast.h"
#include "game/orders/StoredOrders.h"
#include "game/orders/TruckView.h"
#include "game/wallet/ResourceConfigsContainer.h"

namespace game::orders {

void ExecutionDeliveryService::StartDelivery(const OrderPtr& order) {
    order->OnRemove().Subscribe(*this, &ExecutionDeliveryService::Dispose);
    TransportationData& transportation = order->OrderData().TransportationsData();
    const double missing = transportation.TargetValue - transportation.CompletedValue;
    // With 10 wanted and 4 loaded, 6 are still asked for; with 10 loaded the order gets one call
    // and no executor is needed.
    if (missing <= 0) {
        order->IncrementTransportResource();
        return;
    }
    if (!_executor) {
        throw std::runtime_error("No loading for the order of " + transportation.Key);
    }
    _executor->StartDelivery(_container.Resource(transportation.Key), engine::SaturatingCast<int>(missing));
    // Held weakly so that the executor's listener does not keep a removed order alive.
    std::weak_ptr<IOrder> weak = order;
    _executor->OnIncrementResource().Subscribe(*this, [this, weak] {
        OrderPtr loading = weak.lock();
        if (!loading) {
            return;
        }
        loading->IncrementTransportResource();
        const TransportationData& data = loading->OrderData().TransportationsData();
        _resourceDelivered.Raise(data.CompletedValue, data.TargetValue);
    });
}

void ExecutionDeliveryService::Dispose(const OrderPtr& order) {
    if (_executor) {
        _executor->Break(*order);
    }
    order->OnRemove().Unsubscribe(*this, &ExecutionDeliveryService::Dispose);
}

void OrderDeliveryService::StartDelivery() {
    TruckView* view = _view.Get();
    if (!view) {
        throw std::runtime_error("No order truck to drive the order");
    }
    const std::shared_ptr<StoredTruckTrip> trip = _storage.GetData<StoredTruckTrip>(TripKey);
    if (const std::optional<core::clock::DateTime> start = trip ? trip->Start.Read() : std::nullopt) {
        // A clock set back would give a negative time, which counts as 0.
        view->ResumeTransportation(std::max(0.0, _clock.Now().SecondsSince(*start)));
        return;
    }
    auto started = std::make_shared<StoredTruckTrip>();
    started->Start = core::clock::Time(_clock.Now());
    _storage.SetData(TripKey, std::move(started));
    view->StartTransportation();
}

void OrderDeliveryService::Back() {
    // Emptied before the event, so a listener that starts the next trip at once finds no old
    // start, and its own is not overwritten.
    _storage.SetData(TripKey, std::make_shared<StoredTruckTrip>());
    _onComplete.Raise();
}

void OrderDeliveryService::AddView(TruckView& view) {
    if (TruckView* old = _view.Get()) {
        old->OnCompleteTransportation.Unsubscribe(_viewBack);
    }
    _view = view;
    _viewBack = view.OnCompleteTransportation.Subscribe(*this, &OrderDeliveryService::Back);
}

}  // namespace game::orders
