#pragma once

#include <algorithm>
#include <vector>

#include "core/registries/IContainer.h"

namespace core::registries {

/// The plain list registry: adding appends and announces the item, removing takes out the first equal item quietly.
template <class T>
class ListContainer : public IContainer<T> {
public:
    const std::vector<T>& GetItems() const override { return _container; }
    void AddItem(T item) override {
        _container.push_back(item);
        _onItemAdded.Raise(_container.back());
    }
    void RemoveItem(const T& item) override {
        auto found = std::find(_container.begin(), _container.end(), item);
        if (found != _container.end()) {
            _container.erase(found);
        }
    }
    engine::Event<const T&>& OnItemAdded() override { return _onItemAdded; }

private:
    std::vector<T> _container;
    engine::Event<const T&> _onItemAdded;
};

}  // namespace core::registries
