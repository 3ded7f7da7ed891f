/*
 * Exercises the queue of transfer orders on its own, without a world, warehouses or trucks. Orders
 * go in under their priority, and Dequeue hands back a batch that shares one pick-up and one
 * drop-off point, chosen with regard to the batch before it. DequeueByOrder tops up a batch with
 * orders like a given one. Dequeue gives nullopt when nothing is queued, DequeueByOrder when that
 * priority has no queue; a queue that is there but yields nothing gives an empty batch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/transport/TransferOrder.h"
#include "game/transport/TransferOrderContainer.h"

namespace {

using core::resources::ResourceConfig;
using namespace game::transport;

/// Triggers are compared by address only, so plain tokens stand in for the world's.
DestinationTrigger* Point(int i) { return reinterpret_cast<DestinationTrigger*>(static_cast<std::uintptr_t>(i * 16)); }

struct QueueFixture : ::testing::Test {
    // Must come before the container, which registers itself here when built and leaves when
    // destroyed.
    ContainerOfTransferOrderContainer registry;
    TransferOrderContainer container{registry};
    ResourceConfig pack{"resources/grapes_pack", "Pack"};
    DestinationTrigger* A = Point(1);
    DestinationTrigger* B = Point(2);
    DestinationTrigger* C = Point(3);
    DestinationTrigger* D = Point(4);

    // Builds an order without queueing it; a null resource means the shared pack.
    std::shared_ptr<TransferOrder> Order(DestinationTrigger* from, DestinationTrigger* to, int priority = 0,
                                         const ResourceConfig* resource = nullptr) {
        return std::make_shared<TransferOrder>(std::make_shared<Destination>(from), std::make_shared<Destination>(to),
                                               resource ? *resource : pack, priority);
    }
    std::shared_ptr<TransferOrder> Add(DestinationTrigger* from, DestinationTrigger* to, int priority = 0) {
        auto order = Order(from, to, priority);
        container.AddItem(order);
        return order;
    }
    // Turns the tokens back into their numbers: A is address 16 and B is 32, so an order from A to
    // B reads "1>2".
    static std::vector<std::string> Ways(const std::vector<TransferOrderPtr>& orders) {
        std::vector<std::string> ways;
        for (const auto& order : orders) {
            ways.push_back(std::to_string(reinterpret_cast<std::uintptr_t>(order->DestinationFrom().Trigger()) / 16) +
                           ">" +
                           std::to_string(reinterpret_cast<std::uintptr_t>(order->DestinationTo().Trigger()) / 16));
        }
        return ways;
    }
};

TEST_F(QueueFixture, ContainerRegistersItselfAndLeavesWhenGone) {
    EXPECT_EQ(registry.GetItems(), std::vector<TransferOrderContainer*>{&container});
    {
        TransferOrderContainer second{registry};
        EXPECT_EQ(registry.GetItems().size(), 2U);
    }
    EXPECT_EQ(registry.GetItems(), std::vector<TransferOrderContainer*>{&container});
}

TEST_F(QueueFixture, BatchesAlternateDropOffThenPickUpPoints) {
    struct Case {
        std::vector<std::pair<int, int>> queued;
        std::pair<int, int> first;  // the batch that sets the last ends
        std::vector<std::string> next;
    };
    const std::vector<Case> cases = {
        {{{1, 2}, {3, 2}, {1, 4}}, {1, 2}, {"1>4"}},  // another drop-off point first
        {{{1, 2}, {3, 2}}, {1, 2}, {"3>2"}},          // all to B: another pick-up point
        {{{1, 2}, {1, 2}}, {1, 2}, {"1>2"}},          // no choice: the head
    };
    for (const Case& c : cases) {
        // The last ends are kept inside the container, so each case gets a fresh one.
        TransferOrderContainer queue{registry};
        auto first = Order(Point(c.first.first), Point(c.first.second));
        queue.AddItem(first);
        ASSERT_EQ(Ways(*queue.Dequeue(1)), std::vector<std::string>{"1>2"});
        for (auto [from, to] : c.queued) {
            queue.AddItem(Order(Point(from), Point(to)));
        }
        // In the first case the last drop-off was 2, so 1>4 is taken although two orders to 2
        // stand before it. In the second every order goes to 2, so the choice falls to a pick-up
        // other than 1.
        EXPECT_EQ(Ways(*queue.Dequeue(1)), c.next);
    }
}

TEST_F(QueueFixture, FirstBatchTakesTheHeadsWayUpToCapacityInQueueOrder) {
    auto a1 = Add(A, B);
    auto c1 = Add(C, D);
    auto a2 = Add(A, B);
    // The head sets the way A>B. The batch steps over c1 to reach a2, and c1 stays queued for the
    // next call, which returns it alone although there is room for two.
    auto batch = *container.Dequeue(2);
    ASSERT_EQ(batch.size(), 2U);
    EXPECT_EQ(batch[0], a1);
    EXPECT_EQ(batch[1], a2);
    EXPECT_EQ(Ways(*container.Dequeue(2)), std::vector<std::string>{"3>4"});
    EXPECT_EQ(container.Count(), 0);
    EXPECT_FALSE(container.Dequeue(2).has_value());
}

TEST_F(QueueFixture, ThreeOfFiveTakenTheOthersKeepTheirPlaces) {
    // Equal orders (same way and goods) told apart by identity: the second and third of five leave, the others stay.
    std::vector<std::shared_ptr<TransferOrder>> orders;
    for (int i = 0; i < 5; ++i) {
        orders.push_back(Add(A, B));
    }
    auto other = Add(C, D);
    container.Dequeue(1);  // takes orders[0], last ends A>B
    // The last drop-off was B, so the single order to D goes before the four A>B orders left, even
    // though it fills one place of three.
    auto batch = *container.Dequeue(3);
    EXPECT_EQ(Ways(batch), std::vector<std::string>{"3>4"});
    // Now D was the last drop-off, so A>B is next: orders 1, 2 and 3 leave and order 4 moves up to
    // the front.
    batch = *container.Dequeue(3);
    ASSERT_EQ(batch.size(), 3U);
    EXPECT_EQ(batch[0], orders[1]);
    EXPECT_EQ(batch[2], orders[3]);
    auto& queue = container.CurrentQueue();
    ASSERT_EQ(queue.Count(), 1U);
    EXPECT_EQ(queue[0], orders[4]);
}

TEST_F(QueueFixture, HigherPriorityAlwaysFirstAndEmptiedPrioritySkipped) {
    auto low = Add(A, B, 1);
    auto high1 = Add(C, D, 2);
    auto high2 = Add(C, B, 2);
    EXPECT_EQ((*container.Dequeue(1))[0], high1);
    EXPECT_EQ((*container.Dequeue(1))[0], high2);
    ASSERT_NE(container.DequeueByOrder(*high1, 1), std::nullopt);  // the emptied queue is kept
    EXPECT_EQ((*container.Dequeue(1))[0], low);
    // With no order left at any priority there is no current queue, and asking for one throws
    // instead of returning an empty queue.
    EXPECT_THROW(container.CurrentQueue(), std::out_of_range);
}

TEST_F(QueueFixture, TopUpMatchesResourceByIdentityAndBatchByKey) {
    ResourceConfig twin{"resources/grapes_pack", "Pack"};
    auto first = Order(A, B);
    auto sameKey = Order(A, B, 0, &twin);
    container.AddItem(first);
    container.AddItem(sameKey);
    // The two orders hold different config objects with the same key, and a batch compares keys,
    // so both come out together.
    EXPECT_EQ(container.Dequeue(5)->size(), 2U);

    container.AddItem(Order(A, B, 0, &twin));
    // A top-up compares the config object itself, so the order for the twin does not match the one
    // for the pack. The result is an empty batch, as priority 0 has a queue; priority 7 below
    // never had one and gives nullopt.
    EXPECT_TRUE(container.DequeueByOrder(*first, 5)->empty());
    EXPECT_TRUE(container.DequeueByOrder(*first, 0)->empty());
    EXPECT_FALSE(container.DequeueByOrder(*Order(A, B, 7), 5).has_value());
    EXPECT_EQ(container.DequeueByOrder(*Order(A, B, 0, &twin), 5)->size(), 1U);
}

TEST_F(QueueFixture, CapacityBelowOneTakesNothing) {
    Add(A, B);
    EXPECT_TRUE(container.Dequeue(0)->empty());
    EXPECT_EQ(container.Count(), 1);
}

TEST_F(QueueFixture, ClearDisposesEachQueuedOrderOnce) {
    int destroyed = 0;
    engine::Owner listener;
    for (int i = 0; i < 3; ++i) {
        // The priorities run 0, 1, 0, so Clear has to go through two queues to reach all three
        // orders.
        Add(A, B, i % 2)->OnDestroyOrder.Subscribe(listener, [&](ITransferOrder&) { ++destroyed; });
    }
    container.Clear();
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(container.Count(), 0);
    // Clear drops the priority queues themselves, so the answer is nullopt; a queue emptied by
    // dequeuing stays and would give an empty batch.
    EXPECT_FALSE(container.DequeueByOrder(*Order(A, B, 1), 1).has_value());
}

}  // namespace
