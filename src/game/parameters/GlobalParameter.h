#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>

#include "core/ICountable.h"

namespace game::parameters {

/// A parameter's value without its type: the three kinds that parameters hold.
using ParamValue = std::variant<bool, std::int32_t, double>;

/// The stored name of each kind of value.
template <class T>
constexpr std::string_view ValueTypeName();
template <>
constexpr std::string_view ValueTypeName<double>() {
    return "Double";
}
template <>
constexpr std::string_view ValueTypeName<bool>() {
    return "Boolean";
}
template <>
constexpr std::string_view ValueTypeName<std::int32_t>() {
    return "Int32";
}

/// One game-wide value that one feature sets and others read: a multiplier, a limit, a switch or a counter. Every
/// parameter is a class of its own, so that readers ask for it by type; this base lets the registry and the saved
/// record handle them all alike. A value of the wrong kind throws `std::bad_variant_access`.
class GlobalParameterBase : public core::ICountable {
public:
    engine::Event<>& Updated() override { return _updated; }
    /// Only meaningful for whole-number parameters; any other kind throws.
    int GetIntValue() const override { return std::get<std::int32_t>(GetObjectValue()); }

    virtual ParamValue GetObjectValue() const = 0;
    /// Stores the value, which must be of the parameter's kind, raises `Updated` and returns what it stored.
    virtual ParamValue SetObjectValue(const ParamValue& value) = 0;

    /// The parameter's own name, as its stored key begins ("OfflineTimeLimit").
    virtual std::string_view Name() const = 0;
    virtual std::type_index ValueType() const = 0;
    virtual std::string_view ValueTypeText() const = 0;
    std::type_index ParamType() const { return typeid(*this); }
    /// The stored key: the parameter's name, "/", and its kind ("OfflineTimeLimit/Double").
    std::string Key() const { return std::string(Name()) + "/" + std::string(ValueTypeText()); }

    void InvokeOnUpdate() { _updated.Raise(); }

private:
    engine::Event<> _updated;
};

/// A parameter of one kind of value. Setting always announces, also when the value does not change.
template <class T>
class GlobalParameter : public GlobalParameterBase {
public:
    using ValueKind = T;

    GlobalParameter() = default;
    explicit GlobalParameter(T value) : _value(value) {}

    T GetValue() const { return _value; }
    void SetValue(T value) {
        _value = value;
        InvokeOnUpdate();
    }

    ParamValue GetObjectValue() const override { return _value; }
    ParamValue SetObjectValue(const ParamValue& value) override {
        _value = std::get<T>(value);
        InvokeOnUpdate();
        return _value;
    }

    std::type_index ValueType() const override { return typeid(T); }
    std::string_view ValueTypeText() const override { return ValueTypeName<T>(); }

private:
    T _value{};
};

}  // namespace game::parameters
