/*
 * Works out the two amounts on an offer's card from the required goods; only the coin income needs
 * the goods' unit price.
 */
#include "game/orders/sets/SetPanelValues.h"

#include <cmath>

#include "game/orders/ResourcePricing.h"
#include "game/wallet/ResourceConfigsContainer.h"

namespace game::orders::sets {

double OrderLayoutServiceBase::GetIncomeSoft(const OrderData& order) const {
    const double unit = _cost.GetCost(_resources.Resource(order.RequiredResource.Id));
    return order.RequiredResource.Value * (unit * order.OrderPriceCoefficient);
}

double OrderLayoutServiceBase::GetSpectacleCoin(const OrderData& order) {
    const double amount = order.RequiredResource.Value;
    // 100 units give 100 x (100^-0.712 x 5), about 18.8 coins.
    return amount * (std::pow(amount, static_cast<double>(-0.712F)) * 5);
}

}  // namespace game::orders::sets
