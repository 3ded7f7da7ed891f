/*
 * Turns routes between warehouses into one-unit transfer orders. `LookUp` resolves a route to its
 * two warehouse services, and `CreateOrder` books the unit at both ends before it puts the order
 * in the `TransferOrderContainer`. `TransportService` waits for both warehouses of a route and
 * then runs an endless coroutine for that route, while `TransportToFinalWarehouse` runs one
 * coroutine per route list and picks the route afresh on each pass.
 */
#include "game/transport/TransportService.h"

#include <limits>

#include "game/transport/TransferOrder.h"

namespace game::transport {

namespace {

/// The route's two services, when both stock points are in the world now.
bool LookUp(const TransportNode& node, warehouses::ContainerWarehouseServices& services, OrderGenerationData& data) {
    if (!node.From() || !node.To()) {
        return false;
    }
    // `data` is filled in even when a service is missing, so callers may use it only after a true
    // result. The resource comes from the source warehouse and may still be null; `CreateOrder`
    // checks that.
    data = OrderGenerationData{.Node = &node,
                               .FromSo = node.From(),
                               .ToSo = node.To(),
                               .FromService = services.GetItem(node.From()->Config()),
                               .ToService = services.GetItem(node.To()->Config()),
                               .ResourceConfig = node.From()->OutputResourceConfig()};
    return data.FromService && data.ToService;
}

}  // namespace

// Clamps before the cast, since a larger unsigned value would turn negative and rank last instead
// of first. With a 32-bit int, 3000000000 becomes 2147483647.
int TransportNode::OrderPriority() const {
    constexpr auto highest = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    return static_cast<int>(_priority > highest ? highest : _priority);
}

void CreateOrder(const OrderGenerationData& data, TransferOrderContainer& container) {
    if (!data.ResourceConfig) {
        return;
    }
    const auto& resource = *data.ResourceConfig;
    // Both ends are checked before either is booked, so a full target never leaves a unit stuck in
    // the source's reserve.
    if (data.FromService->GetResourceInMainWarehouse(resource) < 1 || data.ToService->GetAllEmptySpace(resource) < 1) {
        return;
    }
    data.FromService->MoveToReserve(resource, 1);
    data.ToService->ReserveSpaceForDelivery(resource, 1);
    auto order = std::make_shared<TransferOrder>(std::make_shared<Destination>(data.FromService->TriggerOutput()),
                                                 std::make_shared<Destination>(data.ToService->TriggerInput()),
                                                 resource, data.Priority());
    // The commands name the same resource and quantity as the two bookings above; a different
    // batch size has to change in the stock checks, the bookings and both commands together.
    order->AddCompleteLoadingCommand(std::make_shared<CommandLoadingFromWarehouse>(*data.FromService, resource, 1));
    order->AddCompleteUnloadingCommand(std::make_shared<CommandUnloadingToWarehouse>(*data.ToService, resource, 1));
    container.AddItem(std::move(order));
}

WaitWarehouseServiceInContainer::WaitWarehouseServiceInContainer(const warehouses::WarehouseConfig& config,
                                                                 warehouses::ContainerWarehouseServices& container)
    : _warehouseConfig(config), _container(container) {
    _container.OnKeyAdded.Subscribe(*this, &WaitWarehouseServiceInContainer::Check);
    // The warehouse may already be registered, in which case no further event would announce it,
    // so the state is read once right after subscribing.
    Check(nullptr);
}

void WaitWarehouseServiceInContainer::Dispose() {
    _container.OnKeyAdded.Unsubscribe(*this, &WaitWarehouseServiceInContainer::Check);
    UnitLogic::Dispose();
}

// The key passed in is ignored: any addition triggers a fresh lookup of this object's own
// configuration, which is why the constructor can pass null.
void WaitWarehouseServiceInContainer::Check(const warehouses::WarehouseConfig*) {
    SetIsAvailable(_container.GetItem(_warehouseConfig) != nullptr);
}

TransportService::TransportService(const TransportNodeSO& nodes, warehouses::ContainerWarehouseServices& services,
                                   TransferOrderContainer& container, core::startup::ICoroutineRunner& runner)
    : _nodes(nodes), _services(services), _container(container), _runner(runner) {}

void TransportService::Initialize() {
    for (const TransportNode& node : _nodes.TransportNodes()) {
        InitNode(node);
    }
}

void TransportService::InitNode(const TransportNode& node) {
    if (!node.From() || !node.To()) {
        return;
    }
    auto sequence = std::make_shared<core::conditions::SequenceLogic>();
    sequence->Add(std::make_shared<WaitWarehouseServiceInContainer>(node.From()->Config(), _services));
    sequence->Add(std::make_shared<WaitWarehouseServiceInContainer>(node.To()->Config(), _services));
    // The disposed sequence stays held here: it may be disposed from inside its own members' events.
    _waiting.push_back(sequence);
    // The handler captures a raw pointer, as a shared one would make the sequence own itself
    // through its own event. `_waiting` keeps the pointer valid.
    core::conditions::SequenceLogic* raw = sequence.get();
    sequence->OnChangeAvailable.Subscribe(*this, [this, raw, node = &node](bool available) {
        if (!available) {
            return;
        }
        raw->Dispose();
        _runner.StartCoroutine(*this, CreateOrderRoutine(node));
    });
    // Started only after the handler is subscribed, so that a sequence whose warehouses both exist
    // already is not missed.
    sequence->Check(true);
}

engine::Routine TransportService::CreateOrderRoutine(const TransportNode* node) {
    while (true) {
        OrderGenerationData data;
        // The services are looked up again on every pass instead of being kept from the wait, so a
        // pass without one of the warehouses books nothing and the route carries on later.
        if (LookUp(*node, _services, data)) {
            CreateOrder(data, _container);
        }
        co_await engine::Seconds(1.0);
    }
}

TransportToFinalWarehouse::TransportToFinalWarehouse(NodeLists transportNodes,
                                                     warehouses::ContainerWarehouseServices& services,
                                                     TransferOrderContainer& container,
                                                     core::startup::ICoroutineRunner& runner)
    : _transportNodes(std::move(transportNodes)), _services(services), _container(container), _runner(runner) {}

void TransportToFinalWarehouse::Initialize() {
    for (const TransportNodeSO* list : _transportNodes) {
        if (list) {
            _runner.StartCoroutine(*this, TransportRoutine(list));
        }
    }
}

engine::Routine TransportToFinalWarehouse::TransportRoutine(const TransportNodeSO* list) {
    while (true) {
        for (const TransportNode& node : list->TransportNodes()) {
            OrderGenerationData data;
            // No waiting step is needed here, because each pass tries the list from the top. With
            // routes C, B, A and only the warehouses of B and A present, B is served and A is not
            // tried; once C's warehouses exist, the next pass takes C.
            if (LookUp(node, _services, data)) {
                CreateOrder(data, _container);
                break;
            }
        }
        co_await engine::Seconds(1.0);
    }
}

}  // namespace game::transport
