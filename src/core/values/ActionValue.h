#pragma once

#include <concepts>
#include <utility>

#include "engine/runtime/Event.h"

namespace core::values {

/// Values that may hold no object: raw and smart pointers, checked handles.
template <class T>
concept PointerLike = requires(const T& value) {
    { value == nullptr } -> std::convertible_to<bool>;
};

/// A value that tells its listeners about every assignment, with no comparison against the old value. Models expose
/// live numbers through it; a holder of an object lets code built before the object exists wait for it: for a
/// pointer-like `T`, `OnInit` is raised when an assignment finds the holder empty (also when it assigns nothing
/// again). Construction raises nothing.
template <class T>
class ActionValue {
public:
    ActionValue() = default;
    ActionValue(T value) : _value(std::move(value)) {}  // NOLINT: converts from the value it holds

    const T& Value() const { return _value; }
    operator const T&() const { return _value; }  // NOLINT: reads as the value it holds

    void SetValue(T value) {
        bool wasEmpty = false;
        if constexpr (PointerLike<T>) {
            wasEmpty = _value == nullptr;
        }
        _value = std::move(value);
        if (wasEmpty) {
            OnInit.Raise(_value);
        }
        OnUpdate.Raise(_value);
    }

    engine::Event<T> OnInit;
    engine::Event<T> OnUpdate;

private:
    T _value{};
};

}  // namespace core::values
