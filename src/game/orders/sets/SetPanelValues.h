#pragma once

#include "game/orders/sets/SetRecords.h"

namespace game::wallet {
class ResourceConfigsContainer;
}

namespace game::orders {
class CostResourceCalculator;
}

namespace game::orders::sets {

/// What an offer's card promises: coins from the goods' unit price and the offer's price factor, and manager coins
/// that grow slower than the amount (5 x amount^0.288).
class OrderLayoutServiceBase {
public:
    OrderLayoutServiceBase(wallet::ResourceConfigsContainer& resources, CostResourceCalculator& cost)
        : _resources(resources), _cost(cost) {}

    double GetIncomeSoft(const OrderData& order) const;
    static double GetSpectacleCoin(const OrderData& order);

private:
    wallet::ResourceConfigsContainer& _resources;
    CostResourceCalculator& _cost;
};

}  // namespace game::orders::sets
