#pragma once

#include <memory>

namespace core {

/// An object whose state a caretaker keeps as a stored record: `Backup` makes the record from the state, `Restore`
/// sets the state from one.
template <class T>
class IOriginator {
public:
    virtual ~IOriginator() = default;
    virtual std::shared_ptr<T> Backup() = 0;
    virtual void Restore(const std::shared_ptr<T>& memento) = 0;
};

}  // namespace core
