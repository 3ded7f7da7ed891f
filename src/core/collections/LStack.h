#pragma once

#include <stdexcept>
#include <utility>

#include "core/collections/RestrictedList.h"

namespace core::collections {

/// A last-in first-out list: the top is the last position. The window service keeps one per interface layer and
/// also takes a particular window's entry out of the middle with the list's own removal.
template <class T>
class LStack : public RestrictedList<T> {
public:
    void Push(T item) { this->_items.push_back(std::move(item)); }

    /// The top element; raises `std::out_of_range` on an empty stack.
    T& Peek() {
        if (this->_items.empty()) {
            throw std::out_of_range("the stack is empty");
        }
        return this->_items.back();
    }

    /// On an empty stack returns false and sets `item` to an empty value; otherwise sets it to the top element.
    bool TryPeek(T& item) const {
        if (this->_items.empty()) {
            item = T{};
            return false;
        }
        item = this->_items.back();
        return true;
    }
};

}  // namespace core::collections
