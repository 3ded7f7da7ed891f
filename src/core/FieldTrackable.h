#pragma once

#include <functional>
#include <utility>

#include "core/ITrackable.h"
#include "engine/runtime/Owner.h"

namespace core {

/// One field of a game model as a trackable. The model keeps a plain update event that it raises after it changed
/// the field (and once when it is made); the trackable then reads the field through its getter and passes the new
/// value on. Until the first raise it reads the type's default (0, false), since the constructor reads nothing.
template <class T>
class FieldTrackable : public ITrackable, public engine::Owner {
public:
    FieldTrackable(std::function<T()> getter, engine::Event<>& updateAction) : _getter(std::move(getter)) {
        updateAction.Subscribe(*this, [this] {
            _value = _getter();
            _onValueChange.Raise(Value());
        });
    }

    /// The last value read; a flag reads 1 or 0.
    double Value() const override { return static_cast<double>(_value); }
    engine::Event<double>& OnValueChange() override { return _onValueChange; }

    /// Reads the field now without telling anyone.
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
