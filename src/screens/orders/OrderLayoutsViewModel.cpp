/*
 * Gives the manual, automatic and, when present, wine-bar view models the order slots they follow,
 * all while this object is being constructed.
 */
#include "screens/orders/OrderLayoutsViewModel.h"

namespace screens::orders {

OrderLayoutsViewModel::OrderLayoutsViewModel(game::orders::OrderContainer& container,
                                             manual::ManualOrderViewModel& manualOrderViewModel,
                                             AutoOrderViewModel& autoOrderViewModel,
                                             IOrderViewModel* wineryOrderViewModel)
    : _container(container) {
    // Init runs at once, so both view models must be complete before this constructor is called.
    manualOrderViewModel.Init(_container.ManualOrderSlot());
    autoOrderViewModel.Init(_container.AutoOrderSlot());
    if (wineryOrderViewModel != nullptr) {
        wineryOrderViewModel->Init(_container.WineryOrderSlot());
    }
}

}  // namespace screens::orders
