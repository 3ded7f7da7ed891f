#pragma once

#include <memory>
#include <vector>

#include "core/conditions/SequenceLogic.h"
#include "core/startup/ICoroutineRunner.h"
#include "engine/container/Container.h"
#include "engine/runtime/Routine.h"
#include "game/transport/TransferOrderContainer.h"
#include "game/transport/TransportNode.h"
#include "game/warehouses/WarehouseRegistries.h"

namespace game::transport {

/// One booking attempt along a route: both stock points, the route and the goods it carries.
struct OrderGenerationData {
    const TransportNode* Node = nullptr;
    const warehouses::WarehouseConfigSO* FromSo = nullptr;
    const warehouses::WarehouseConfigSO* ToSo = nullptr;
    warehouses::IWarehouseService* FromService = nullptr;
    warehouses::IWarehouseService* ToService = nullptr;
    const core::resources::IResourceConfig* ResourceConfig = nullptr;
    int Priority() const { return Node->OrderPriority(); }
};

/// Books one unit at both ends, when the source has one in stock and the target has room for one, and posts the
/// order that will carry it: the unit waits in the source's reserve and its space in the target's bookings, so no
/// other route can promise the same goods or the same room.
void CreateOrder(const OrderGenerationData& data, TransferOrderContainer& container);

/// Available while the registry holds a service for one warehouse configuration.
class WaitWarehouseServiceInContainer : public core::conditions::UnitLogic {
public:
    WaitWarehouseServiceInContainer(const warehouses::WarehouseConfig& config,
                                    warehouses::ContainerWarehouseServices& container);
    void Dispose() override;

private:
    void Check(const warehouses::WarehouseConfig*);

    const warehouses::WarehouseConfig& _warehouseConfig;
    warehouses::ContainerWarehouseServices& _container;
};

/// Turns the routes of one transport system into one-unit orders. Each route starts the moment both of its
/// warehouses exist and from then on tries to book a unit once a second, on its own.
class TransportService : public engine::Owner, public engine::IInitializable {
public:
    ENGINE_INJECT(TransportService(const TransportNodeSO& nodes, warehouses::ContainerWarehouseServices& services,
                                   TransferOrderContainer& container, core::startup::ICoroutineRunner& runner));

    void Initialize() override;

private:
    void InitNode(const TransportNode& node);
    engine::Routine CreateOrderRoutine(const TransportNode* node);

    const TransportNodeSO& _nodes;
    warehouses::ContainerWarehouseServices& _services;
    TransferOrderContainer& _container;
    core::startup::ICoroutineRunner& _runner;
    std::vector<std::shared_ptr<core::conditions::SequenceLogic>> _waiting;
};

/// The route lists of the final-warehouse transport system: once a second each list serves the first of its routes
/// whose two warehouses exist, and that one only, even when its source is empty or its target full. A list ordered
/// from the furthest stage back therefore ships from the last stage built.
class TransportToFinalWarehouse : public engine::Owner, public engine::IInitializable {
public:
    using NodeLists = std::vector<const TransportNodeSO*>;

    ENGINE_INJECT(TransportToFinalWarehouse(NodeLists transportNodes, warehouses::ContainerWarehouseServices& services,
                                            TransferOrderContainer& container,
                                            core::startup::ICoroutineRunner& runner));

    void Initialize() override;

private:
    engine::Routine TransportRoutine(const TransportNodeSO* list);

    NodeLists _transportNodes;
    warehouses::ContainerWarehouseServices& _services;
    TransferOrderContainer& _container;
    core::startup::ICoroutineRunner& _runner;
};

}  // namespace game::transport
