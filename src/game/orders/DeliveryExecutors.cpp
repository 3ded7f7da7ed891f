/*
 * Turns a delivery of some count of a good into single-unit transfer orders and reports each unit
 * as it is unloaded. One executor starts a coroutine for each delivery and posts at most one unit
 * a frame; the other keeps one endless coroutine that looks once a second at what StartDelivery
 * left for it. Both enrol with their delivery service on construction, and their order callbacks
 * check a shared life flag before they touch the executor.
 */
#include "game/orders/DeliveryExecutors.h"

#include "core/conditions/SequenceLogic.h"
#include "game/transport/IDestination.h"
#include "game/transport/TransferCommands.h"
#include "game/transport/TransferOrder.h"
#include "game/transport/TransportService.h"

namespace game::orders {

ExecutorTransportContext::ExecutorTransportContext(transport::TransferOrderContainer& transferOrders,
                                                   warehouses::IWarehouseTriggers& warehouseTriggers,
                                                   transport::DestinationTrigger& triggerCar,
                                                   warehouses::IWarehouseService& warehouseService,
                                                   transport::ContainerOfTransportAgentInContext& agents,
                                                   core::startup::ICoroutineRunner& runner, TruckView& truck,
                                                   ExecutionTransportDeliveryService& delivery)
    : _transferOrderContainer(transferOrders),
      _warehouseTriggers(warehouseTriggers),
      _triggerCar(triggerCar),
      _warehouseService(warehouseService),
      _containerOfTransportAgentInContext(agents),
      _runner(runner),
      _truckView(truck),
      _delivery(delivery) {
    delivery.Add(*this);
}

ExecutorTransportContext::~ExecutorTransportContext() { _delivery.Remove(*this); }

void ExecutorTransportContext::StartDelivery(const core::resources::IResourceConfig& resource, int count) {
    // Raising the run number ends a loop still going from an earlier delivery: started as run 1,
    // it finds 2 and stops.
    _runner.StartCoroutine(*this, LoadRoutine(&resource, count, ++_run));
}

engine::Routine ExecutorTransportContext::LoadRoutine(const core::resources::IResourceConfig* resource, int count,
                                                      std::uint64_t run) {
    while (run == _run && count > 0) {
        // The wait comes before the first unit as well, which lets the delivery service subscribe
        // to the increment event after StartDelivery without missing one. A break can fall within
        // the wait, hence the second look at the run.
        co_await engine::NextFrame();
        if (run != _run) {
            break;
        }
        if (_warehouseService.GetResourceInMainWarehouse(*resource) > 0) {
            --count;
            AddOrder(*resource);
        }
    }
}

void ExecutorTransportContext::AddOrder(const core::resources::IResourceConfig& resource) {
    auto order = std::make_shared<transport::TransferOrder>(
        std::make_shared<transport::Destination>(_warehouseTriggers.TriggerOutput()),
        std::make_shared<transport::Destination>(&_triggerCar), resource, 1);
    _warehouseService.MoveToReserve(resource, 1);
    std::shared_ptr<engine::Life> life = GetLife();
    order->AddCompleteUnloadingCommand(std::make_shared<transport::CommandAction>([this, life, &resource] {
        // The order can outlive this executor, and the shared flag is then all the callback may
        // touch.
        if (!life->alive) {
            return;
        }
        _onIncrementResource.Raise();
        if (TruckView* truck = _truckView.Get()) {
            truck->CargoResource(resource, 1);
        }
    }));
    order->AddCompleteLoadingCommand(
        std::make_shared<transport::CommandLoadingFromWarehouse>(_warehouseService, resource, 1));
    _transferOrderContainer.AddItem(std::move(order));
}

void ExecutorTransportContext::Break(IOrder&) {
    // The loop must stop as well as the queue, or it would go on filling it. Listeners can be
    // dropped because the delivery service subscribes again after each StartDelivery.
    ++_run;
    _transferOrderContainer.Clear();
    _onIncrementResource.Clear();
}

ExecutorWineryContext::ExecutorWineryContext(transport::TransferOrderContainer& transferOrders,
                                             warehouses::ContainerWarehouseServices& warehouses,
                                             core::startup::ICoroutineRunner& runner,
                                             prestige::PrestigeWipeService& wipe, const transport::TransportNode& node,
                                             ExecutionWineryDeliveryService& delivery)
    : _transferOrderContainer(transferOrders),
      _containerWarehouses(warehouses),
      _runner(runner),
      _node(node),
      _delivery(delivery) {
    wipe.Wiped.Subscribe(*this, &ExecutorWineryContext::Wipe);
    delivery.Add(*this);
    // With an end missing the posting loop never starts, so CreateOrder can follow both ends of
    // the node unchecked.
    if (!node.From() || !node.To()) {
        return;
    }
    _waiting = std::make_shared<core::conditions::SequenceLogic>();
    _waiting->Add(std::make_shared<transport::WaitWarehouseServiceInContainer>(node.From()->Config(), warehouses));
    _waiting->Add(std::make_shared<transport::WaitWarehouseServiceInContainer>(node.To()->Config(), warehouses));
    core::conditions::SequenceLogic* raw = _waiting.get();
    // The callback holds a raw pointer because a shared one, kept in the sequence's own event,
    // would keep the sequence alive through itself.
    _waiting->OnChangeAvailable.Subscribe(*this, [this, raw](bool available) {
        if (!available) {
            return;
        }
        raw->Dispose();
        _runner.StartCoroutine(*this, PostRoutine());
    });
    _waiting->Check(true);
}

ExecutorWineryContext::~ExecutorWineryContext() { _delivery.Remove(*this); }

void ExecutorWineryContext::StartDelivery(const core::resources::IResourceConfig& resource, int count) {
    // Nothing is posted here; the loop picks the values up on its next turn, or on its first if
    // the warehouses have yet to register.
    _resourceConfig = &resource;
    _numResource = count;
}

engine::Routine ExecutorWineryContext::PostRoutine() {
    while (true) {
        if (_numResource > 0 && _resourceConfig) {
            CreateOrder();
        }
        co_await engine::Seconds(1.0);
    }
}

void ExecutorWineryContext::CreateOrder() {
    warehouses::IWarehouseService* from = _containerWarehouses.GetItem(_node.From()->Config());
    warehouses::IWarehouseService* to = _containerWarehouses.GetItem(_node.To()->Config());
    if (!from || !to) {
        return;
    }
    const core::resources::IResourceConfig& resource = *_resourceConfig;
    // A turn without stock or space ends before anything is booked, so the count stays and the
    // loop tries again a second later.
    if (from->GetResourceInMainWarehouse(resource) < 1 || to->GetAllEmptySpace(resource) < 1) {
        return;
    }
    from->MoveToReserve(resource, 1);
    to->ReserveSpaceForDelivery(resource, 1);
    --_numResource;
    ++_booked;
    auto order = std::make_shared<transport::TransferOrder>(
        std::make_shared<transport::Destination>(from->TriggerOutput()),
        std::make_shared<transport::Destination>(to->TriggerInput()), resource, _node.OrderPriority());
    order->AddCompleteLoadingCommand(std::make_shared<transport::CommandLoadingFromWarehouse>(*from, resource, 1));
    std::shared_ptr<engine::Life> life = GetLife();
    const std::uint64_t generation = _generation;
    order->AddCompleteUnloadingCommand(
        std::make_shared<transport::CommandAction>([this, life, to, &resource, generation] {
            // Two barrels booked under generation 0 are given back by a break, which makes it 1.
            // If one of them is unloaded after that, 0 differs from 1, and its space is not given
            // back a second time.
            const bool released = !life->alive || generation != _generation;  // its booking was given back already
            if (!released) {
                to->UnreserveSpaceForDelivery(resource, 1);
                --_booked;
            }
            to->AddToWarehouse(resource, 1);
            if (life->alive) {
                _onIncrementResource.Raise();
            }
        }));
    _transferOrderContainer.AddItem(std::move(order));
}

void ExecutorWineryContext::ReleaseBookings() {
    ++_generation;
    // A booking count above 0 proves that CreateOrder has posted, so the node has both its ends
    // from here on.
    if (_booked <= 0 || !_resourceConfig) {
        _booked = 0;
        return;
    }
    if (warehouses::IWarehouseService* to = _containerWarehouses.GetItem(_node.To()->Config())) {
        to->UnreserveSpaceForDelivery(*_resourceConfig, _booked);
    }
    _booked = 0;
}

void ExecutorWineryContext::Break(IOrder&) {
    _transferOrderContainer.Clear();
    ReleaseBookings();
    _onIncrementResource.Clear();
}

void ExecutorWineryContext::Wipe() {
    _transferOrderContainer.Clear();
    ReleaseBookings();
    // The loop runs on after a wipe and finds nothing to post until the next StartDelivery.
    // Listeners stay, unlike in Break.
    _numResource = 0;
}

}  // namespace game::orders
