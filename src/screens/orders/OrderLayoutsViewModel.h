#pragma once

#include "game/orders/OrderQueue.h"
#include "screens/orders/AutoOrderViewModel.h"
#include "screens/orders/manual/ManualOrderViewModel.h"

namespace screens::orders {

/// Hands each order slot to its panel: the manual, automatic and wine-bar slots, in that order. A panel the window
/// does not have is skipped.
class OrderLayoutsViewModel {
public:
    OrderLayoutsViewModel(game::orders::OrderContainer& container, manual::ManualOrderViewModel& manualOrderViewModel,
                          AutoOrderViewModel& autoOrderViewModel, IOrderViewModel* wineryOrderViewModel);

private:
    game::orders::OrderContainer& _container;
};

}  // namespace screens::orders
