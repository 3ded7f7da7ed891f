/*
 * Drives a queue and a stack that share a list's interface, checking which end each one reads, how
 * an empty container fails and which list operations are refused. Both are filled only through
 * Enqueue or Push, and their contents are compared by position through Items. The last test runs
 * one generic check over both types, which works because they store elements in the same arrival
 * order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/collections/LQueue.h"
#include "core/collections/LStack.h"

namespace {

using core::collections::LQueue;
using core::collections::LStack;
using core::collections::NotSupportedError;

std::vector<int> Items(const auto& list) { return {list.begin(), list.end()}; }

TEST(LQueue, TakesFromTheHeadInArrivalOrderAndTakesHeadInsertionsFirst) {
    LQueue<int> q;
    q.Enqueue(1);
    q.Enqueue(2);
    q.Enqueue(3);
    q.InsertAtHead(0);
    EXPECT_EQ(q.Dequeue(), 0);
    EXPECT_EQ(q.Dequeue(), 1);
    EXPECT_EQ(q.Dequeue(), 2);
    EXPECT_EQ(q.Dequeue(), 3);
    EXPECT_THROW(q.Dequeue(), std::out_of_range);
    EXPECT_THROW(q.Peek([](int) { return true; }), std::out_of_range);
}

TEST(LQueue, PeekFindsTheMatchNearestTheHeadOrFallsBackToTheHead) {
    LQueue<int> q;
    for (int i : {5, 8, 7, 4}) {
        q.Enqueue(i);
    }
    // From the head, 5 fails the even test and 8 passes, so 8 wins over the later 4.
    EXPECT_EQ(q.Peek([](int i) { return i % 2 == 0; }), 8);
    // Nothing exceeds 100, so the head comes back instead of an error; only an empty queue throws.
    EXPECT_EQ(q.Peek([](int i) { return i > 100; }), 5);
    EXPECT_EQ(Items(q), (std::vector<int>{5, 8, 7, 4}));
}

TEST(LStack, PeeksAtTheTopAndTryPeekReportsAnEmptyStack) {
    LStack<int> s;
    // Starts away from zero to show that a failing TryPeek overwrites its output.
    int top = 99;
    EXPECT_FALSE(s.TryPeek(top));
    EXPECT_EQ(top, 0);
    EXPECT_EQ(s.Count(), 0u);
    EXPECT_THROW(s.Peek(), std::out_of_range);
    s.Push(1);
    s.Push(2);
    s.Push(3);
    EXPECT_EQ(s.Peek(), 3);
    EXPECT_TRUE(s.TryPeek(top));
    EXPECT_EQ(top, 3);
}

TEST(QueueAndStack, RefuseTheListsOwnAddingAndReorderingButRemoveByValue) {
    LQueue<int> q;
    LStack<int> s;
    for (int i : {3, 1, 2, 1}) {
        q.Enqueue(i);
        s.Push(i);
    }
    const std::vector<int> two{7, 8};
    auto refused = [&](auto& list) {
        EXPECT_THROW(list.Add(9), NotSupportedError);
        EXPECT_THROW(list.AddRange(two), NotSupportedError);
        EXPECT_THROW(list.Insert(0, 9), NotSupportedError);
        EXPECT_THROW(list.InsertRange(0, two), NotSupportedError);
        EXPECT_THROW(list.Reverse(), NotSupportedError);
        EXPECT_THROW(list.Reverse(0, 2), NotSupportedError);
        EXPECT_THROW(list.Sort(), NotSupportedError);
        EXPECT_THROW(list.Sort(std::less<int>()), NotSupportedError);
        EXPECT_THROW(list.Sort(0, 2, std::less<int>()), NotSupportedError);
        // Each refused call must throw before it touches an element, so the contents are still as
        // filled.
        EXPECT_EQ(Items(list), (std::vector<int>{3, 1, 2, 1}));
        EXPECT_TRUE(list.Remove(1));  // the first equal element, from position 0
        EXPECT_EQ(Items(list), (std::vector<int>{3, 2, 1}));
        list.RemoveAt(0);
        // Remove left 3, 2, 1 and RemoveAt took the 3, so two elements remain and position 5 is
        // out of range.
        EXPECT_EQ(list[0], 2);
        EXPECT_THROW(list.RemoveAt(5), std::out_of_range);
    };
    refused(q);
    refused(s);
}

}  // namespace
