#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Owner.h"
#include "game/orders/TruckTripView.h"
#include "game/orders/sets/SetRecords.h"

namespace game::orders::sets {

class IOrdersService;

/// The delivery truck of the set machines: it plays the outward trip, and tells when the outward and the return
/// states end, naming the set it carries. Its state names are fields of its own.
class TransportationView : public TruckTripView {
public:
    void Describe(engine::Fields& f) override;

    void StartTransportation(OrdersData& data);
    void CompleteTransportation() { OnCompleteTransportation.Raise(_ordersData); }
    void CompleteGoing() { OnCompleteGoing.Raise(_ordersData); }

    engine::Event<OrdersData*> OnCompleteTransportation;
    engine::Event<OrdersData*> OnCompleteGoing;

private:
    void OnCargoLoaded() override;
    void OnGoingEnded() override { CompleteGoing(); }
    void OnComingEnded() override { CompleteTransportation(); }

    OrdersData* _ordersData = nullptr;
};

/// Sends the truck off when a regular or automatic set has loaded everything, and marks the set transported when
/// the truck is back. One trip at a time.
class TransportationService : public engine::Owner {
public:
    TransportationService(TransportationView& view, IOrdersService& service);

    void CheckOrderStatuses();
    bool CheckTransportingState();
    bool IsTransporting() const { return _ordersData != nullptr; }

private:
    void CheckOrder(OrdersData& data);

    TransportationView& _transportationView;
    IOrdersService& _ordersService;
    OrdersData* _ordersData = nullptr;
};

}  // namespace game::orders::sets
