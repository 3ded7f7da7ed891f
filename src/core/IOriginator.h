#pragma once

#include <memory>

namespace core {

/// A model whose state is saved as a record of its own kind: `Backup` makes the record from the state, `Restore`
/// sets the state from one. Its caretaker reads the record under the model's key when it is built and stores a new
/// backup whenever the model changes.
template <class T>
class IOriginator {
public:
    virtual ~IOriginator() = default;
    virtual std::shared_ptr<T> Backup() const = 0;
    virtual void Restore(const T& memento) = 0;
};

}  // namespace core
