#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/assets/TypeRegistry.h"

namespace engine::ecs {

/// An entity of a world: only a number. Numbers grow with each entity made and are never reused, so a number
/// that outlived its entity reads as dead, and the order of numbers is the order of creation.
struct Entity {
    std::uint64_t id = 0;

    friend bool operator==(Entity a, Entity b) { return a.id == b.id; }
    friend bool operator<(Entity a, Entity b) { return a.id < b.id; }
};

namespace detail {

/// The components of one type: values kept where they were put, and the entities that have one, in creation
/// order. A value's slot is recycled only when no filter is walking the world, so a system may hold a reference
/// to the component it is visiting while it destroys entities or makes new ones.
class IPool {
public:
    virtual ~IPool() = default;
    virtual bool Has(std::uint64_t id) const = 0;
    virtual void Remove(std::uint64_t id) = 0;
    virtual void Recycle() = 0;
};

template <class T>
class Pool final : public IPool {
public:
    T* Find(std::uint64_t id) {
        auto found = _slots.find(id);
        return found == _slots.end() ? nullptr : &*_values[found->second];
    }
    bool Has(std::uint64_t id) const override { return _slots.contains(id); }

    T& Add(std::uint64_t id, T value) {
        std::size_t slot = 0;
        if (_free.empty()) {
            slot = _values.size();
            _values.emplace_back(std::move(value));
        } else {
            slot = _free.back();
            _free.pop_back();
            _values[slot].emplace(std::move(value));
        }
        _slots.emplace(id, slot);
        _order.insert(std::upper_bound(_order.begin(), _order.end(), id), id);
        ++_version;
        return *_values[slot];
    }

    void Remove(std::uint64_t id) override {
        auto found = _slots.find(id);
        if (found == _slots.end()) {
            return;
        }
        _released.push_back(found->second);
        _slots.erase(found);
        _order.erase(std::lower_bound(_order.begin(), _order.end(), id));
        ++_version;
    }

    void Recycle() override {
        for (std::size_t slot : _released) {
            _values[slot].reset();
            _free.push_back(slot);
        }
        _released.clear();
    }

    const std::vector<std::uint64_t>& Order() const { return _order; }
    /// Changes whenever an entity gains or loses this component, so that an index over the pool knows it is stale.
    std::uint64_t Version() const { return _version; }

private:
    std::deque<std::optional<T>> _values;  // a deque: adding never moves the values already there
    std::unordered_map<std::uint64_t, std::size_t> _slots;
    std::vector<std::uint64_t> _order;
    std::vector<std::size_t> _free;
    std::vector<std::size_t> _released;  // removed while a filter walked the world
    std::uint64_t _version = 0;
};

}  // namespace detail

/// A world of entities with plain value components, one pool of values a type. Systems read and change the values
/// through filters; a change is there at once for every system that runs after, in the same frame. The world runs
/// nothing by itself: whoever owns it runs its systems in order (see `Systems`).
class World {
public:
    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Entity Create() {
        Entity made{_nextId++};
        _alive.insert(made.id);
        return made;
    }
    /// Removes the entity and its components. Harmless on a dead entity, and safe while a filter walks the world:
    /// the filter skips it from then on.
    void Destroy(Entity entity) {
        if (_alive.erase(entity.id) == 0) {
            return;
        }
        for (auto& [type, pool] : _pools) {
            pool->Remove(entity.id);
        }
        RecycleIfIdle();
    }
    bool Alive(Entity entity) const { return _alive.contains(entity.id); }
    std::size_t Count() const { return _alive.size(); }

    /// Gives the entity a component; one of each type. Returns the value as stored.
    template <class T>
    T& Add(Entity entity, T value = {}) {
        if (!Alive(entity)) {
            throw std::logic_error("a " + TypeNameOf(typeid(T)) + " added to a dead entity");
        }
        detail::Pool<T>& pool = PoolOf<T>();
        if (pool.Has(entity.id)) {
            throw std::logic_error("entity " + std::to_string(entity.id) + " already has a " + TypeNameOf(typeid(T)));
        }
        return pool.Add(entity.id, std::move(value));
    }
    template <class T>
    void Remove(Entity entity) {
        PoolOf<T>().Remove(entity.id);
        RecycleIfIdle();
    }
    template <class T>
    bool Has(Entity entity) const {
        auto found = _pools.find(typeid(T));
        return found != _pools.end() && found->second->Has(entity.id);
    }
    /// The entity's `T`, or null.
    template <class T>
    T* TryGet(Entity entity) {
        return PoolOf<T>().Find(entity.id);
    }
    template <class T>
    T& Get(Entity entity) {
        if (T* found = TryGet<T>(entity)) {
            return *found;
        }
        throw std::out_of_range("entity " + std::to_string(entity.id) + " has no " + TypeNameOf(typeid(T)));
    }

    /// Every pool of `T`, made on first use; filters keep it.
    template <class T>
    detail::Pool<T>& PoolOf() {
        auto& pool = _pools[typeid(T)];
        if (!pool) {
            pool = std::make_unique<detail::Pool<T>>();
        }
        return static_cast<detail::Pool<T>&>(*pool);
    }

    /// Filters mark their walks, so that the values of entities removed meanwhile stay until the walk ends.
    void BeginWalk() { ++_walking; }
    void EndWalk() {
        --_walking;
        RecycleIfIdle();
    }

private:
    void RecycleIfIdle() {
        if (_walking == 0) {
            for (auto& [type, pool] : _pools) {
                pool->Recycle();
            }
        }
    }

    std::uint64_t _nextId = 1;
    std::unordered_set<std::uint64_t> _alive;
    std::unordered_map<std::type_index, std::unique_ptr<detail::IPool>> _pools;
    int _walking = 0;
};

}  // namespace engine::ecs
