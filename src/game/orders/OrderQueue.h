#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/collections/LQueue.h"
#include "core/startup/ICoroutineRunner.h"
#include "core/startup/ICreator.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Routine.h"
#include "game/orders/OrderSlot.h"

namespace game::orders {

/// The three order slots: automatic, manual and wine bar, each restored from its stored cooldown at once.
class OrderContainer {
public:
    ENGINE_INJECT(OrderContainer(core::startup::ICreator& creator));

    /// The automatic, the manual and the wine bar's slot.
    static constexpr std::size_t SlotCount = 3;

    OrderSlot& AutoOrderSlot() const { return *_auto; }
    OrderSlot& ManualOrderSlot() const { return *_manual; }
    OrderSlot& WineryOrderSlot() const { return *_winery; }

private:
    static std::unique_ptr<OrderSlot> CreateSlot(core::startup::ICreator& creator, const char* key);

    std::unique_ptr<OrderSlot> _auto;
    std::unique_ptr<OrderSlot> _manual;
    std::unique_ptr<OrderSlot> _winery;
};

/// Accepted orders waiting for the truck, oldest first; shared by every kind. An order taken out by the player
/// (or the wipe) is rejected, so its slot clears and cools.
class OrderQueue {
public:
    ENGINE_INJECT(OrderQueue()) = default;

    engine::Event<OrderPtr> OrderEnqueued;
    engine::Event<OrderPtr> OrderDequeued;
    engine::Event<> OnQueueChange;

    int Count() const { return static_cast<int>(_queue.Count()); }
    std::vector<OrderPtr> Queue() const { return {_queue.begin(), _queue.end()}; }
    bool Contains(const OrderPtr& order) const;

    void Enqueue(const OrderPtr& order);
    /// Puts an order ahead of every other: one that stood there before the game last stopped.
    void EnqueueFirst(const OrderPtr& order);
    OrderPtr Dequeue();
    void Remove(OrderPtr order);
    void Initialize(int maxSize) { _maxSize = maxSize; }

private:
    core::collections::LQueue<OrderPtr> _queue;
    int _maxSize = 0;
};

/// Moves every accepted order into the queue; an automatic order is accepted as soon as its slot holds it.
class OrderTransitionService : public engine::Owner {
public:
    ENGINE_INJECT(OrderTransitionService(OrderQueue& queue, OrderContainer& container));

private:
    void OnAddOrder(const OrderPtr& order);
    void OnAccept(const OrderPtr& order);
    void OnRemove(const OrderPtr& order);

    OrderQueue& _orderQueue;
    OrderContainer& _orderContainer;
};

/// Starts one order at a time from the queue and stays busy until that order is gone. It polls every 0.2 s.
class OrderRunner : public engine::Owner {
public:
    static constexpr double PollInterval = 0.2;

    ENGINE_INJECT(OrderRunner(OrderQueue& queue, core::startup::ICoroutineRunner& runner));

    engine::Event<OrderPtr> OnAddOrder;
    engine::Event<OrderPtr> OnRemoveOrder;

    const OrderPtr& CurrentOrder() const { return _currentOrder; }
    void SetCurrentOrder(OrderPtr order) { _currentOrder = std::move(order); }

private:
    engine::Routine CheckQueueRoutine();
    void StartNextIfIdle();
    void OnCompleteOrder(const OrderPtr& order);

    OrderQueue& _orderQueue;
    OrderPtr _currentOrder;
};

}  // namespace game::orders
