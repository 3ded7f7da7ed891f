#pragma once

#include "engine/runtime/Event.h"

namespace game::winery {

/// An event that remembers what it last carried, so that a view opened late can show the present value at once.
template <class T>
class LastValueEvent {
public:
    void SetData(T value) {
        _value = value;
        OnUpdate.Raise(_value);
    }
    const T& Get() const { return _value; }

    engine::Event<const T&> OnUpdate;

private:
    T _value{};
};

}  // namespace game::winery
