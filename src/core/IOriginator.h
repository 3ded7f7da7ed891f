#pragma once

#include <memory>

namespace core {

/// A model that persists through a caretaker: it gives its state as a stored record and takes it back from one. The
/// caretaker restores the record when it is built and stores a new one whenever the model says it changed.
template <class T>
class IOriginator {
public:
    virtual ~IOriginator() = default;
    virtual std::shared_ptr<T> Backup() = 0;
    virtual void Restore(const std::shared_ptr<T>& memento) = 0;
};

}  // namespace core
