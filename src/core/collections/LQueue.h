#pragma once

#include <stdexcept>
#include <utility>

#include "core/collections/RestrictedList.h"

namespace core::collections {

/// A first-in first-out list: the head is position 0. Orders, transfer orders, scenarios and their steps wait in
/// one. Besides the tail, an element may enter at the head, which is how a forced scenario jumps the queue without
/// interrupting the one that runs. Taking or peeking at an empty queue raises `std::out_of_range`.
template <class T>
class LQueue : public RestrictedList<T> {
public:
    void Enqueue(T item) { this->_items.push_back(std::move(item)); }
    void InsertAtHead(T item) { this->_items.insert(this->_items.begin(), std::move(item)); }

    T Dequeue() {
        RequireItems();
        T head = std::move(this->_items.front());
        this->_items.erase(this->_items.begin());
        return head;
    }

    /// The first element, counted from the head, for which `predicate` holds; the head when none does.
    template <class Predicate>
    T& Peek(Predicate predicate) {
        RequireItems();
        for (T& item : this->_items) {
            if (predicate(item)) {
                return item;
            }
        }
        return this->_items.front();
    }

    T& Peek() {
        RequireItems();
        return this->_items.front();
    }

private:
    void RequireItems() const {
        if (this->_items.empty()) {
            throw std::out_of_range("the queue is empty");
        }
    }
};

}  // namespace core::collections
