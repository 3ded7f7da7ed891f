#pragma once

#include <functional>
#include <utility>

#include "core/ITrackable.h"
#include "engine/runtime/Owner.h"

namespace core {

/// One field of a model, seen as a trackable. The model raises its update event after it changed the field (and
/// once when it is made); each raise reads the field afresh and announces it. Until the first raise the trackable
/// reads the type's default.
template <class T>
class FieldTrackable : public ITrackable, public engine::Owner {
public:
    FieldTrackable(std::function<T()> getter, engine::Event<>& updateAction) : _getter(std::move(getter)) {
        updateAction.Subscribe(*this, [this] {
            _value = _getter();
            _onValueChange.Raise(Value());
        });
    }

    double Value() const override { return static_cast<double>(_value); }
    engine::Event<double>& OnValueChange() override { return _onValueChange; }

    /// Reads the field without announcing it.
    T GetValue() {
        _value = _getter();
        return _value;
    }

private:
    std::function<T()> _getter;
    T _value{};
    engine::Event<double> _onValueChange;
};

}  // namespace core
