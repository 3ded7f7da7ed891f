/*
 * Turns a set's move to the Delivery status into one-unit transfer orders from the final warehouse
 * to the truck. The automatic and regular sets share one status handler, which remembers the set
 * last started. Each transfer order carries two commands, one that takes the unit out of stock at
 * pickup and one that counts it at the truck. When the remembered set is wholly rejected, the
 * transfer queue is emptied.
 */
#include "game/orders/sets/SetDelivery.h"

#include <algorithm>

#include "game/orders/sets/SetOrdersService.h"
#include "game/orders/sets/SetTruck.h"
#include "game/transport/IDestination.h"
#include "game/transport/TransferCommands.h"
#include "game/transport/TransferOrder.h"
#include "game/transport/TransferOrderContainer.h"
#include "game/wallet/ResourceConfigsContainer.h"
#include "game/warehouses/IWarehouseService.h"
#include "game/warehouses/WarehouseKinds.h"

namespace game::orders::sets {

OrderSetDeliveryService::OrderSetDeliveryService(IOrdersService& service,
                                                 transport::TransferOrderContainer& transferOrders,
                                                 warehouses::IWarehouseTriggers& finalTriggers,
                                                 transport::DestinationTrigger& truckTrigger,
                                                 wallet::ResourceConfigsContainer& resources,
                                                 warehouses::IWarehouseService& finalWarehouse,
                                                 TransportationView* truck)
    : _transferOrders(transferOrders),
      _finalTriggers(finalTriggers),
      _truckTrigger(truckTrigger),
      _resources(resources),
      _finalWarehouse(finalWarehouse),
      _truck(truck) {
    for (OrdersData* data : {&service.AutoOrdersData(), &service.RegularOrdersData()}) {
        // The captured pointer tells the shared handler which set changed, as the event itself
        // brings only the status.
        data->OnStatusUpdate.Subscribe(*this, [this, data](Status status) { OnStatus(*data, status); });
    }
}

void OrderSetDeliveryService::OnStatus(OrdersData& data, Status status) {
    if (data.Type() == OrderType::Winery) {
        return;
    }
    if (status == Status::Delivery) {
        StartDelivery(data);
    }
    // Checked at every status of the set, not just after a start. Only the set being loaded may
    // clear the queue, since clearing drops all its transfer orders; a rejection in the other set
    // leaves them alone.
    if (_current == &data && data.AreAllOrdersRejected()) {
        ClearOrdersQueue();
    }
}

void OrderSetDeliveryService::StartDelivery(OrdersData& data) {
    _current = &data;
    if (data.Orders().empty()) {
        return;
    }
    const OrderData& order = data.GetCurrent();
    // Units already on the truck are not fetched again: with 10 required and 4 uploaded, 6
    // transfer orders are added. At zero or below the loop adds none.
    int missing = static_cast<int>(order.RequiredResource.Value - order.UploadedResource.Value);
    if (data.Type() == OrderType::Winery) {
        const auto& resource = _resources.Resource(order.RequiredResource.Id);
        missing = std::min(static_cast<int>(_finalWarehouse.GetResourceInMainWarehouse(resource)),
                           static_cast<int>(order.RequiredResource.Value));
    }
    for (int i = 0; i < missing; ++i) {
        AddOrder(data);
    }
}

void OrderSetDeliveryService::AddOrder(OrdersData& data) {
    const core::resources::IResourceConfig& resource = _resources.Resource(data.GetCurrent().RequiredResource.Id);
    auto order = std::make_shared<transport::TransferOrder>(
        std::make_shared<transport::Destination>(_finalTriggers.TriggerOutput()),
        std::make_shared<transport::Destination>(&_truckTrigger), resource, 1);
    // The commands belong to the transfer order and may run after this service is gone. They hold
    // the life record themselves and test it before touching any member.
    std::shared_ptr<engine::Life> life = GetLife();
    order->AddCompleteLoadingCommand(std::make_shared<transport::CommandAction>([this, life, &resource] {
        if (life->alive) {
            _finalWarehouse.SubstractFromWarehouse(resource, 1);
        }
    }));
    order->AddCompleteUnloadingCommand(std::make_shared<transport::CommandAction>([this, life, &data, &resource] {
        // The set may have been emptied while the unit was on its way; GetCurrent is then not
        // asked. Otherwise the unit counts for whichever order is current at unloading, not the
        // one current when the transfer was queued.
        if (!life->alive || data.Orders().empty()) {
            return;
        }
        data.GetCurrent().IncrementUploadedResourceValue();
        // The truck is optional: without it the unit still counts, but no cargo is shown.
        if (_truck != nullptr) {
            _truck->CargoResource(resource, 1);
        }
    }));
    _transferOrders.AddItem(std::move(order));
}

void OrderSetDeliveryService::ClearOrdersQueue() { _transferOrders.Clear(); }

}  // namespace game::orders::sets
