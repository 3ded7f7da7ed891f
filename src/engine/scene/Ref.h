#pragma once

#include <memory>

#include "engine/runtime/Owner.h"

namespace engine {

/// A checked handle to a scene object, a component or any other owner: it reads as empty once its target is
/// destroyed, so nothing holds a dangling pointer to an object that ended inside its own callback.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {  // NOLINT: a raw pointer converts, as a checked handle is the pointer's safe form
        if (target) {
            _target = target;
            _life = target->GetLife();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return (_life && _life->alive) ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Alive() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* _target = nullptr;
    std::shared_ptr<Life> _life;
};

}  // namespace engine
