#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "engine/runtime/Owner.h"

namespace engine {

/// Names one subscription so that it can be removed on its own. A default value names nothing.
struct Connection {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(Connection, Connection) = default;
};

/// A multicast callback with the ownership rules that the whole game relies on:
/// - every listener names an owner; once the owner is gone the listener is never called again;
/// - a raise calls the listeners that were subscribed when it began, in subscription order, even one removed while
///   the raise runs (a listener added meanwhile waits for the next raise);
/// - a listener may destroy the event, the object holding it, or itself, from inside its own call;
/// - raising allocates nothing.
/// A listener made from a member function is identified by its object and function together, so the same pair can
/// be removed without keeping its `Connection`.
/// An exception leaves `Raise` for the engine to report; the event stays consistent.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        if (_state && _state->depth > 0) {
            _state->destroyed = true;
            _state.release();  // a raise is running: the outermost one frees the slots when it is done
        }
    }

    Connection Subscribe(const Owner& owner, Callback callback) {
        return Add(owner.GetLife(), std::move(callback), {});
    }

    /// Subscribes `object.*method`; the object is the owner.
    template <class T, class R, class... P>
    Connection Subscribe(T& object, R (T::*method)(P...)) {
        return Add(
            object.GetLife(), [&object, method](Args... args) { (object.*method)(args...); },
            MethodKey(&object, method));
    }

    void Unsubscribe(Connection connection) {
        Remove([&](const Slot& slot) { return slot.id == connection.id; });
    }

    /// Removes the listener made from this object and member function, if any.
    template <class T, class R, class... P>
    void Unsubscribe(T& object, R (T::*method)(P...)) {
        Key key = MethodKey(&object, method);
        Remove([&](const Slot& slot) { return slot.key == key; });
    }

    /// Removes every listener of this owner.
    void Unsubscribe(const Owner& owner) {
        const Life* life = owner.GetLife().get();
        Remove([&](const Slot& slot) { return slot.life.get() == life; });
    }

    template <class T, class R, class... P>
    bool Contains(T& object, R (T::*method)(P...)) const {
        if (!_state) {
            return false;
        }
        Key key = MethodKey(&object, method);
        for (const Slot& slot : _state->slots) {
            if (!slot.removed && slot.key == key && slot.life->alive) {
                return true;
            }
        }
        return false;
    }

    void Clear() {
        Remove([](const Slot&) { return true; });
    }

    /// Listeners that are subscribed and whose owner lives.
    std::size_t Count() const {
        std::size_t count = 0;
        if (_state) {
            for (const Slot& slot : _state->slots) {
                count += (!slot.removed && slot.life->alive) ? 1 : 0;
            }
        }
        return count;
    }

    void Raise(Args... args) const {
        if (!_state) {
            return;
        }
        State& state = *_state;  // the event may die in a listener; its slots stay until the outermost raise ends
        const std::uint64_t raise = ++state.raises;
        const std::size_t count = state.slots.size();
        RaiseGuard guard{state};
        for (std::size_t i = 0; i < count && !state.destroyed; ++i) {
            Slot& slot = state.slots[i];
            if (slot.removed && slot.removedAfter < raise) {
                continue;
            }
            if (!slot.life->alive) {
                state.compact = true;
                continue;
            }
            slot.callback(args...);
        }
    }

    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

private:
    using Key = std::array<unsigned char, 24>;

    struct Slot {
        std::uint64_t id = 0;
        std::shared_ptr<Life> life;
        Callback callback;
        Key key{};
        bool removed = false;
        std::uint64_t removedAfter = 0;  // raises begun before the removal still call it
    };

    struct State {
        std::deque<Slot> slots;  // a deque keeps running callbacks in place when listeners are added mid-raise
        std::uint64_t nextId = 1;
        std::uint64_t raises = 0;
        int depth = 0;
        bool destroyed = false;
        bool compact = false;  // a slot was removed, or a raise met one whose owner is gone
    };

    struct RaiseGuard {
        State& state;
        explicit RaiseGuard(State& s) : state(s) { ++state.depth; }
        ~RaiseGuard() {
            if (--state.depth > 0) {
                return;
            }
            if (state.destroyed) {
                delete &state;
            } else if (state.compact) {
                Compact(state);
            }
        }
    };

    template <class T, class M>
    static Key MethodKey(T* object, M method) {
        static_assert(sizeof(M) + sizeof(void*) <= sizeof(Key));
        Key key{};
        void* address = static_cast<void*>(object);
        std::memcpy(key.data(), &address, sizeof(address));
        std::memcpy(key.data() + sizeof(address), &method, sizeof(M));
        key[sizeof(Key) - 1] = 1;  // a method key is never all zero, unlike the key of a plain callback
        return key;
    }

    Connection Add(std::shared_ptr<Life> life, Callback callback, Key key) {
        if (!_state) {
            _state = std::make_unique<State>();
        }
        Slot slot;
        slot.id = _state->nextId++;
        slot.life = std::move(life);
        slot.callback = std::move(callback);
        slot.key = key;
        _state->slots.push_back(std::move(slot));
        return Connection{_state->slots.back().id};
    }

    template <class Match>
    void Remove(Match match) {
        if (!_state) {
            return;
        }
        for (Slot& slot : _state->slots) {
            if (!slot.removed && match(slot)) {
                slot.removed = true;
                slot.removedAfter = _state->raises;
                _state->compact = true;
            }
        }
        if (_state->depth == 0 && _state->compact) {
            Compact(*_state);
        }
    }

    static void Compact(State& state) {
        std::erase_if(state.slots, [](const Slot& slot) { return slot.removed || !slot.life->alive; });
        state.compact = false;
    }

    std::unique_ptr<State> _state;
};

}  // namespace engine
