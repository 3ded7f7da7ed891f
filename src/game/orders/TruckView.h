#pragma once

#include "engine/runtime/Event.h"
#include "game/orders/TruckTripView.h"

namespace game::orders {

class IOrderDeliveryService;

/// The order truck of the running game: it offers itself to the delivery service, shows the cargo the loaders
/// bring, drops the cargo at the far end of its trip and tells when it is back.
class TruckView : public TruckTripView {
public:
    void Inject(engine::Container& container) override;

    void Construct(IOrderDeliveryService& delivery);
    void StartTransportation() { PlayGoing(); }
    /// Takes up a trip that started `seconds` ago, before the game last stopped.
    void ResumeTransportation(double seconds) { PlayTripFrom(seconds); }
    void CompleteTransportation() { OnCompleteTransportation.Raise(); }
    void CompleteGoing() { UnloadResources(); }

    engine::Event<> OnCompleteTransportation;

private:
    void OnGoingEnded() override { CompleteGoing(); }
    void OnComingEnded() override { CompleteTransportation(); }
};

}  // namespace game::orders
