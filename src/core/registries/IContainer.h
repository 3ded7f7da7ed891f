#pragma once

#include <vector>

#include "engine/runtime/Event.h"

namespace core::registries {

/// A registry shaped as a list (cameras, resource configurations, transport lists); each implementation states its
/// own rules for adding and removing.
template <class T>
class IContainer {
public:
    virtual ~IContainer() = default;
    virtual const std::vector<T>& GetItems() const = 0;
    virtual void AddItem(T item) = 0;
    virtual void RemoveItem(const T& item) = 0;
    virtual engine::Event<const T&>& OnItemAdded() = 0;
};

}  // namespace core::registries
