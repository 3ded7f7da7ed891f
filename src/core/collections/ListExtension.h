#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/runtime/Random.h"

namespace core::collections {

/// Shuffling and nearest-neighbour searches over indexed lists. The searches start beside `index`, never at it, and
/// do not wrap around; the winery's carousel uses them to find the nearest selectable item on either side.
class ListExtension {
public:
    /// A new list with the elements of `list` in random order; `list` is left as it is. The order comes from a
    /// generator seeded with one draw of 0..99 from `random`, so one input order has at most 100 shuffled orders.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& list, engine::Random& random) {
        engine::Random keys(static_cast<std::uint64_t>(random.Range(0, 100)));
        std::vector<std::pair<std::uint32_t, std::size_t>> order;
        order.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            order.emplace_back(keys.Next(), i);
        }
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> shuffled;
        shuffled.reserve(list.size());
        for (const auto& [key, at] : order) {
            shuffled.push_back(list[at]);
        }
        return shuffled;
    }

    /// The nearest position left of `index` whose element matches, or -1. `index` above the count reads outside
    /// the list and raises `std::out_of_range`.
    template <class List, class Match>
    static int FindIndexElementLeftAt(const List& list, int index, Match match) {
        for (int i = index - 1; i >= 0; --i) {
            if (match(At(list, i))) {
                return i;
            }
        }
        return -1;
    }

    /// The nearest position right of `index` whose element matches, or -1. `index` below -1 reads outside the list
    /// and raises `std::out_of_range`.
    template <class List, class Match>
    static int FindIndexElementRightAt(const List& list, int index, Match match) {
        for (int i = index + 1; i < static_cast<int>(std::size(list)); ++i) {
            if (match(At(list, i))) {
                return i;
            }
        }
        return -1;
    }

    /// The nearest matching element left of `index`, or the element type's empty value.
    template <class List, class Match>
    static auto FindElementLeftAt(const List& list, int index, Match match) {
        using T = std::remove_cvref_t<decltype(At(list, 0))>;
        const int found = FindIndexElementLeftAt(list, index, match);
        return found < 0 ? T{} : At(list, found);
    }

    /// The nearest matching element right of `index`, or the element type's empty value.
    template <class List, class Match>
    static auto FindElementRightAt(const List& list, int index, Match match) {
        using T = std::remove_cvref_t<decltype(At(list, 0))>;
        const int found = FindIndexElementRightAt(list, index, match);
        return found < 0 ? T{} : At(list, found);
    }

private:
    template <class List>
    static decltype(auto) At(const List& list, int i) {
        if (i < 0 || i >= static_cast<int>(std::size(list))) {
            throw std::out_of_range("index out of range");
        }
        return list[static_cast<std::size_t>(i)];
    }
};

}  // namespace core::collections
