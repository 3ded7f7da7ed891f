/*
 * Changes the offers of a manual order and gives each kind of order its state machine. The record
 * is altered first and OnOffersChange raised after it, so listeners see the new state; refusing
 * the last open offer also removes the order.
 */
#include "game/orders/Order.h"

#include <algorithm>

namespace game::orders {

void ManualOrder::Reject(int index) {
    // Listeners may drop their references while the events below are raised. An index outside the
    // list throws here, before any offer changes.
    OrderPtr keep = Self();
    ManualOrderData& data = ManualData();
    data.Orders.at(static_cast<std::size_t>(index))->Reject();
    OnOffersChange.Raise();
    const bool all = std::all_of(data.Orders.begin(), data.Orders.end(),
                                 [](const std::shared_ptr<orders::OrderData>& offer) { return offer->IsRejected; });
    if (all) {
        RemoveOrder();
    }
}

void ManualOrder::MultiplyReward(float multiplier) {
    ManualData().Orders.at(static_cast<std::size_t>(SelectedOrder))->RewardData().MultiplyReward(multiplier);
    OnOffersChange.Raise();
}

std::unique_ptr<IStrategyOrderFSM> ManualOrder::OnCreateFSM() {
    return std::make_unique<ManualOrderFSM>(_orderDeliveryService, _transportDeliveryService, _vfxService, *this,
                                            ManualData(), _achievementsChannel);
}

std::unique_ptr<IStrategyOrderFSM> AutoOrder::OnCreateFSM() {
    return std::make_unique<AutoOrderFSM>(_orderDeliveryService, _transportDeliveryService, *this);
}

std::unique_ptr<IStrategyOrderFSM> WineryOrder::OnCreateFSM() {
    return std::make_unique<WineryOrderFSM>(_transportDeliveryService, *this);
}

}  // namespace game::orders
