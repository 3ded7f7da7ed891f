#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <utility>

namespace game::transport {

/// First-in first-out queues by priority: a higher priority is always served before a lower one, whatever the ages,
/// and within one priority the oldest goes first. A priority keeps its queue, empty or not, until `Clear`, which
/// disposes every element still queued. `Queue` is a queue type with `Enqueue`, `Count`, `Clear` and iteration;
/// its elements have `Dispose` behind `->`.
template <class Queue, class Value>
class PrioritizeCollection {
public:
    void Add(Value value, int priority) { _dictionary[priority].Enqueue(std::move(value)); }

    /// That priority's queue, or null when none was ever added under it.
    Queue* GetCollectionByPriority(int priority) {
        auto found = _dictionary.find(priority);
        return found == _dictionary.end() ? nullptr : &found->second;
    }

    /// The queue of the highest priority holding anything; throws `std::out_of_range` when every queue is empty.
    Queue& GetPriorityCollection() {
        for (auto it = _dictionary.rbegin(); it != _dictionary.rend(); ++it) {
            if (it->second.Count() > 0) {
                return it->second;
            }
        }
        throw std::out_of_range("Пустая коллекция");
    }

    std::size_t Count() const {
        std::size_t count = 0;
        for (const auto& [priority, queue] : _dictionary) {
            count += queue.Count();
        }
        return count;
    }

    /// Forgets every priority first, then disposes the dropped elements in priority and queue order, so that an
    /// element's disposal may add to the collection again.
    void Clear() {
        std::map<int, Queue> dropped = std::exchange(_dictionary, {});
        for (auto& [priority, queue] : dropped) {
            for (auto& value : queue) {
                value->Dispose();
            }
            queue.Clear();
        }
    }

private:
    std::map<int, Queue> _dictionary;
};

}  // namespace game::transport
