/*
 * Polls the order container in an endless routine and finishes what it takes out on the spot.
 */
#include "game/transport/agents/TransportTeleportService.h"

#include "game/transport/TransferOrder.h"

namespace game::transport {

engine::Routine TransportTeleportService::Run() {
    while (true) {
        // The wait comes first, so even an order already queued at the start is held for one step;
        // five unit orders take about half a second.
        co_await engine::Seconds(StepSeconds);
        if (IsOrdersExists()) {
            StartNewOrder();
        }
    }
}

void TransportTeleportService::StartNewOrder() {
    std::optional<std::vector<TransferOrderPtr>> batch = _transferOrderContainer.Dequeue(1);
    if (batch && !batch->empty()) {
        TransferOrderPtr order = Reduce(*batch);
        StartOrder(*order);
    }
}

void TransportTeleportService::StartOrder(ITransferOrder& order) {
    order.CompleteLoadingResourceOrder();
    order.CompleteOrder();
    order.CompleteUnloadingResourceOrder();
}

}  // namespace game::transport
