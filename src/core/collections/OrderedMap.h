#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace core::collections {

/// A dictionary that iterates in the order its keys were first added. The game's registries and stored dictionaries
/// are read in that order, and the same seed and the same touches must give the same game, so a hash order (which
/// differs between libraries) will not do. Keys compare by their own equality: pointers by identity, text exactly.
/// Lookups are by hash; removal is linear, which suits collections that only ever gain keys. References to values
/// stay valid while keys are added.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    std::size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    bool ContainsKey(const K& key) const { return _index.contains(key); }

    /// The value under `key`, added with a default value when absent.
    V& operator[](const K& key) {
        auto found = _index.find(key);
        if (found != _index.end()) {
            return _entries[found->second].second;
        }
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, V{});
        return _entries.back().second;
    }

    /// The value under `key`; throws `std::out_of_range` when absent.
    V& At(const K& key) {
        V* value = Find(key);
        if (!value) {
            throw std::out_of_range("key not found");
        }
        return *value;
    }
    const V& At(const K& key) const { return const_cast<OrderedMap&>(*this).At(key); }

    V* Find(const K& key) {
        auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_entries[found->second].second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap&>(*this).Find(key); }

    /// Adds a new key; throws `std::invalid_argument` when the key is already present.
    void Add(const K& key, V value) {
        if (ContainsKey(key)) {
            throw std::invalid_argument("an entry with the same key already exists");
        }
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, std::move(value));
    }

    /// Sets the value under `key`, keeping the key's place when it is already present. Returns whether it was new.
    bool Set(const K& key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return false;
        }
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, std::move(value));
        return true;
    }

    bool Remove(const K& key) {
        auto found = _index.find(key);
        if (found == _index.end()) {
            return false;
        }
        const std::size_t at = found->second;
        _index.erase(found);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(at));
        for (std::size_t i = at; i < _entries.size(); ++i) {
            _index[_entries[i].first] = i;
        }
        return true;
    }

    void Clear() {
        _entries.clear();
        _index.clear();
    }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::deque<Entry> _entries;  // a deque keeps references to values valid as keys are added
    std::unordered_map<K, std::size_t, Hash> _index;
};

}  // namespace core::collections
