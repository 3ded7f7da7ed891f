#pragma once

#include <cstdint>

#include "core/conditions/SequenceLogic.h"
#include "core/startup/ICoroutineRunner.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Ref.h"
#include "game/orders/DeliveryServices.h"
#include "game/orders/TruckView.h"
#include "game/prestige/PrestigeWipeService.h"
#include "game/transport/TransferOrderContainer.h"
#include "game/transport/TransportNode.h"
#include "game/transport/agents/TransportAgentContainers.h"
#include "game/warehouses/IWarehouseService.h"
#include "game/warehouses/WarehouseKinds.h"
#include "game/warehouses/WarehouseRegistries.h"

namespace game::orders {

/// The truck's loaders: one unit a frame, while the final warehouse has stock, from its output to the truck. A unit
/// is reserved at the warehouse when posted and shown on the truck when unloaded. Each loading run has its own
/// cancellation, so a run broken and a new one started in the same frame never share a step.
class ExecutorTransportContext : public IExecutorContext, public engine::Owner {
public:
    ENGINE_INJECT(ExecutorTransportContext(
        transport::TransferOrderContainer& transferOrders, warehouses::IWarehouseTriggers& warehouseTriggers,
        transport::DestinationTrigger& triggerCar, warehouses::IWarehouseService& warehouseService,
        transport::ContainerOfTransportAgentInContext& agents, core::startup::ICoroutineRunner& runner,
        TruckView& truck, ExecutionTransportDeliveryService& delivery));
    ~ExecutorTransportContext() override;
    ExecutorTransportContext(const ExecutorTransportContext&) = delete;
    ExecutorTransportContext& operator=(const ExecutorTransportContext&) = delete;

    void StartDelivery(const core::resources::IResourceConfig& resource, int count) override;
    void Break(IOrder& order) override;
    engine::Event<>& OnIncrementResource() override { return _onIncrementResource; }
    TruckView* Truck() const { return _truckView.Get(); }

private:
    engine::Routine LoadRoutine(const core::resources::IResourceConfig* resource, int count, std::uint64_t run);
    void AddOrder(const core::resources::IResourceConfig& resource);

    transport::TransferOrderContainer& _transferOrderContainer;
    warehouses::IWarehouseTriggers& _warehouseTriggers;
    transport::DestinationTrigger& _triggerCar;
    warehouses::IWarehouseService& _warehouseService;
    transport::ContainerOfTransportAgentInContext& _containerOfTransportAgentInContext;
    core::startup::ICoroutineRunner& _runner;
    engine::Ref<TruckView> _truckView;
    ExecutionTransportDeliveryService& _delivery;
    engine::Event<> _onIncrementResource;
    std::uint64_t _run = 0;
};

/// The wine bar's carriers: one barrel a second along the route's first node, booked at both ends. It counts what
/// it booked and has not delivered, and gives those bookings back at the target when the delivery is broken or
/// wiped, so that an abandoned order cannot leave the bar's space promised to nobody.
class ExecutorWineryContext : public IExecutorContext, public engine::Owner {
public:
    ENGINE_INJECT(ExecutorWineryContext(transport::TransferOrderContainer& transferOrders,
                                        warehouses::ContainerWarehouseServices& warehouses,
                                        core::startup::ICoroutineRunner& runner, prestige::PrestigeWipeService& wipe,
                                        const transport::TransportNode& node,
                                        ExecutionWineryDeliveryService& delivery));
    ~ExecutorWineryContext() override;
    ExecutorWineryContext(const ExecutorWineryContext&) = delete;
    ExecutorWineryContext& operator=(const ExecutorWineryContext&) = delete;

    void StartDelivery(const core::resources::IResourceConfig& resource, int count) override;
    void Break(IOrder& order) override;
    void Wipe();
    engine::Event<>& OnIncrementResource() override { return _onIncrementResource; }
    int NumResource() const { return _numResource; }
    int BookedUndelivered() const { return _booked; }

private:
    engine::Routine PostRoutine();
    void CreateOrder();
    void ReleaseBookings();

    engine::Event<> _onIncrementResource;
    transport::TransferOrderContainer& _transferOrderContainer;
    warehouses::ContainerWarehouseServices& _containerWarehouses;
    core::startup::ICoroutineRunner& _runner;
    const transport::TransportNode& _node;
    ExecutionWineryDeliveryService& _delivery;
    const core::resources::IResourceConfig* _resourceConfig = nullptr;
    int _numResource = 0;
    int _booked = 0;
    std::uint64_t _generation = 0;
    std::shared_ptr<core::conditions::SequenceLogic> _waiting;
};

}  // namespace game::orders
