/*
 * Offers the truck to the delivery service when the container has one; without one the truck
 * simply is not added.
 */
#include "game/orders/TruckView.h"

#include "engine/container/Container.h"
#include "game/orders/IDeliveryServices.h"

namespace game::orders {

void TruckView::Inject(engine::Container& container) {
    if (auto* delivery = container.TryResolve<IOrderDeliveryService>()) {
        Construct(*delivery);
    }
}

void TruckView::Construct(IOrderDeliveryService& delivery) { delivery.AddView(*this); }

}  // namespace game::orders
