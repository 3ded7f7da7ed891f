#pragma once

#include "engine/container/Inject.h"
#include "engine/runtime/Event.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/transport/TransferOrderContainer.h"
#include "game/transport/TransportSystemModel.h"
#include "game/transport/agents/TransportAgentContainers.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "game/warehouses/WarehouseRegistries.h"

namespace game::prestige {

/// Sets the running economy back to its start when a prestige level is bought: trips and queued transfers end, soft
/// coins, stock, building and transport levels go, while the prestige level, the other wallet resources, managers and
/// unlocks stay. Features with state of their own (order slots, the vineyard, the winery) clear it on `Wiped`.
///
/// Each registry is walked over a copy taken before its step, and an entry that left its registry meanwhile is
/// skipped, so a listener that removes or adds entries during the reset neither breaks the walk nor is met dead.
class PrestigeWipeService {
public:
    ENGINE_INJECT(PrestigeWipeService(wallet::PlayerResourcesModel& playerResourcesModel,
                                      production::ProductionModelsContainer& productionModelsContainer,
                                      warehouses::ContainerWarehouseServices& warehouseServices,
                                      transport::ContainerOfTransferOrderContainer& transferOrders,
                                      transport::ContainerOfContainerTransportAgentInContext& transportAgents,
                                      transport::TransportSystemModelsContainer& transportSystems));

    /// The reset, in a fixed order, then `Wiped`.
    void WipeProgress();
    /// Raises `Wiped` alone, wiping nothing.
    void RaiseWipedOnly() { Wiped.Raise(); }

    engine::Event<> Wiped;

private:
    void ClearTransferOrders();
    void BreakTransportAgents();
    void TakeSoftCurrency();
    void WipeWarehouses();
    void WipeProductions();
    void ResetTransportSystems();

    wallet::PlayerResourcesModel& _playerResourcesModel;
    production::ProductionModelsContainer& _productionModelsContainer;
    warehouses::ContainerWarehouseServices& _warehouseServices;
    transport::ContainerOfTransferOrderContainer& _transferOrders;
    transport::ContainerOfContainerTransportAgentInContext& _transportAgents;
    transport::TransportSystemModelsContainer& _transportSystems;
};

}  // namespace game::prestige
