#pragma once

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/TypeRegistry.h"
#include "engine/runtime/Event.h"

namespace engine {

/// Signals: events that are declared once in a container and then fired and heard by type, so that the one who
/// fires needs no reference to those who listen. Firing a declared signal nobody hears is fine; firing or hearing
/// one that was never declared is a wiring mistake.
class SignalBus {
public:
    template <class S>
    void Declare() {
        _signals.try_emplace(typeid(S), std::make_shared<Event<const S&>>());
    }

    template <class S>
    bool Declared() const {
        return _signals.contains(typeid(S));
    }

    template <class S>
    void Fire(const S& signal) {
        EventOf<S>().Raise(signal);
    }

    template <class S>
    Connection Subscribe(const Owner& owner, std::function<void(const S&)> callback) {
        return EventOf<S>().Subscribe(owner, std::move(callback));
    }

    template <class S>
    void Unsubscribe(Connection connection) {
        EventOf<S>().Unsubscribe(connection);
    }

private:
    template <class S>
    Event<const S&>& EventOf() {
        auto found = _signals.find(typeid(S));
        if (found == _signals.end()) {
            throw std::logic_error("the signal " + TypeNameOf(typeid(S)) + " was never declared");
        }
        return *std::static_pointer_cast<Event<const S&>>(found->second);
    }

    std::unordered_map<std::type_index, std::shared_ptr<void>> _signals;
};

}  // namespace engine
