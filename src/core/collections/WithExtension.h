#pragma once

#include <utility>

namespace core::collections {

/// Sets up a freshly made object inside an expression: `With(std::make_unique<Order>(), [](auto& o) { ... })`.
/// `action` runs when it is given (a callable that is not empty); the object is returned in every case.
template <class T, class Action>
T With(T object, Action&& action) {
    if constexpr (requires { static_cast<bool>(action); }) {
        if (!static_cast<bool>(action)) {
            return object;
        }
    }
    action(object);
    return object;
}

}  // namespace core::collections
