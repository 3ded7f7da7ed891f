#pragma once

#include <vector>

#include "engine/runtime/Owner.h"
#include "game/orders/OrderQueue.h"
#include "screens/orders/layouts/CurrentOrderLayouts.h"

namespace screens::orders::execute {

/// The current-order panel: the order the runner executes, its loading progress, then for a manual order its
/// reward and Take. It follows one order at a time, from the runner's start of it to its removal.
class ExecuteViewModel : public engine::Owner {
public:
    ENGINE_INJECT(ExecuteViewModel(game::orders::OrderRunner& orderRunner, layouts::StatusCurrentOrderLayout& layout));

    const game::orders::OrderPtr& CurrentOrder() const { return _currentOrder; }
    void TakeReward();

private:
    void OnAddOrder(const game::orders::OrderPtr& order);
    void OnRemoveOrder(const game::orders::OrderPtr& order);
    void OnUpdateView(const game::orders::OrderPtr& order);
    void DisableViews();

    layouts::StatusCurrentOrderLayout& _layout;
    game::orders::OrderPtr _currentOrder;
    engine::Connection _onComplete;
    engine::Connection _onChange;
};

/// The queue panel: the accepted orders waiting for the loaders, each with a reject button. It is on only while
/// an order waits.
class QueueViewModel : public engine::Owner {
public:
    ENGINE_INJECT(QueueViewModel(layouts::QueueLayout& layout, game::orders::OrderQueue& queue));

    void RejectByIndex(int index);
    const std::vector<game::orders::OrderPtr>& Orders() const { return _orders; }

private:
    void OnUpdateData();

    layouts::QueueLayout& _layout;
    game::orders::OrderQueue& _queue;
    std::vector<game::orders::OrderPtr> _orders;
};

}  // namespace screens::orders::execute
