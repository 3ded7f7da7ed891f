#pragma once

#include <utility>

#include "engine/runtime/Event.h"

namespace core::registries {

/// A slot for one object that is made later than those who need it (the final warehouse model, the window
/// service). Readers take the object if it is there, and subscribe while it is not.
template <class T>
class IContainerForSingleObject {
public:
    virtual ~IContainerForSingleObject() = default;
    virtual engine::Event<const T&>& OnItemAdded() = 0;
    /// The stored object, or empty before the first `SetItem`.
    virtual const T& GetItem() const = 0;
    virtual void SetItem(T obj) = 0;
};

/// Every `SetItem` stores its object and announces it, also when it is empty or the object already held.
template <class T>
class ContainerForSingleObject : public IContainerForSingleObject<T> {
public:
    engine::Event<const T&>& OnItemAdded() override { return _onItemAdded; }
    const T& GetItem() const override { return _singleObject; }
    void SetItem(T obj) override {
        _singleObject = std::move(obj);
        _onItemAdded.Raise(_singleObject);
    }

private:
    T _singleObject{};
    engine::Event<const T&> _onItemAdded;
};

}  // namespace core::registries
