#pragma once

#include <memory>

#include "engine/runtime/Owner.h"
#include "game/orders/sets/SetRecords.h"

namespace game::transport {
class TransferOrderContainer;
class DestinationTrigger;
}  // namespace game::transport
namespace game::warehouses {
class IWarehouseTriggers;
class IWarehouseService;
}  // namespace game::warehouses
namespace game::wallet {
class ResourceConfigsContainer;
}

namespace game::orders::sets {

class IOrdersService;
class TransportationView;

/// Loads the set the director lets through: one transfer order a missing unit from the final warehouse's output
/// to the truck. A unit leaves the warehouse when it is picked up and counts for the order when it is in the truck.
class OrderSetDeliveryService : public engine::Owner {
public:
    OrderSetDeliveryService(IOrdersService& service, transport::TransferOrderContainer& transferOrders,
                            warehouses::IWarehouseTriggers& finalTriggers, transport::DestinationTrigger& truckTrigger,
                            wallet::ResourceConfigsContainer& resources, warehouses::IWarehouseService& finalWarehouse,
                            TransportationView* truck);

    void ClearOrdersQueue();

private:
    void OnStatus(OrdersData& data, Status status);
    void StartDelivery(OrdersData& data);
    void AddOrder(OrdersData& data);

    transport::TransferOrderContainer& _transferOrders;
    warehouses::IWarehouseTriggers& _finalTriggers;
    transport::DestinationTrigger& _truckTrigger;
    wallet::ResourceConfigsContainer& _resources;
    warehouses::IWarehouseService& _finalWarehouse;
    TransportationView* _truck;
    OrdersData* _current = nullptr;
};

}  // namespace game::orders::sets
