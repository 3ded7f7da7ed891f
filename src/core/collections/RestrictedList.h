#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace core::collections {

/// Raised by the list operations that the queue and the stack refuse.
class NotSupportedError : public std::logic_error {
public:
    NotSupportedError() : std::logic_error("not supported") {}
};

/// The list under the queue and the stack: elements are read by position, enumerated, removed by value or position
/// and cleared as in any list, but they enter only through the owner's own verb, so the ordinary ways of adding and
/// reordering elements raise `NotSupportedError` and change nothing. Reading outside the list raises
/// `std::out_of_range`.
template <class T>
class RestrictedList {
public:
    std::size_t Count() const { return _items.size(); }
    bool Empty() const { return _items.empty(); }

    T& operator[](std::size_t index) { return _items.at(index); }
    const T& operator[](std::size_t index) const { return _items.at(index); }

    bool Contains(const T& item) const { return std::find(_items.begin(), _items.end(), item) != _items.end(); }
    /// Removes the first element equal to `item`, counted from position 0.
    bool Remove(const T& item) {
        auto found = std::find(_items.begin(), _items.end(), item);
        if (found == _items.end()) {
            return false;
        }
        _items.erase(found);
        return true;
    }
    void RemoveAt(std::size_t index) {
        if (index >= _items.size()) {
            throw std::out_of_range("index out of range");
        }
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
    }
    void Clear() { _items.clear(); }

    auto begin() { return _items.begin(); }
    auto end() { return _items.end(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    [[noreturn]] void Add(const T&) { throw NotSupportedError(); }
    template <class Range>
    [[noreturn]] void AddRange(const Range&) {
        throw NotSupportedError();
    }
    [[noreturn]] void Insert(std::size_t, const T&) { throw NotSupportedError(); }
    template <class Range>
    [[noreturn]] void InsertRange(std::size_t, const Range&) {
        throw NotSupportedError();
    }
    [[noreturn]] void Reverse() { throw NotSupportedError(); }
    [[noreturn]] void Reverse(std::size_t, std::size_t) { throw NotSupportedError(); }
    [[noreturn]] void Sort() { throw NotSupportedError(); }
    template <class Compare>
    [[noreturn]] void Sort(Compare) {
        throw NotSupportedError();
    }
    template <class Compare>
    [[noreturn]] void Sort(std::size_t, std::size_t, Compare) {
        throw NotSupportedError();
    }

protected:
    std::vector<T> _items;
};

}  // namespace core::collections
