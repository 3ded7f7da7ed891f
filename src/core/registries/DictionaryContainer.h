#pragma once

#include <utility>

#include "core/registries/BaseDictionaryContainer.h"

namespace core::registries {

/// A keyed registry that factories and self-registering models fill and services read, often before the objects
/// exist. Entries are only added or replaced. Each addition is announced after the dictionary has changed: a new
/// key first (`OnKeyAdded`), then, for new and replaced values alike, `OnValueAdd` and `OnItemAdded`. Events are
/// not replayed, so a late reader takes what is there and then subscribes. A subscriber's exception leaves
/// `AddItem` with the entry already stored.
template <class TKey, class TValue>
class DictionaryContainer : public BaseDictionaryContainer<TKey, TValue> {
public:
    engine::Event<const TValue&>& OnValueAdd() override { return _onValueAdd; }
    engine::Event<const TKey&>& OnKeyAdded() override { return _onKeyAdded; }
    virtual engine::Event<const TKey&, const TValue&>& OnItemAdded() { return _onItemAdded; }

    void AddItem(const TKey& key, TValue value) override {
        const bool added = this->Container.Set(key, value);
        if (added) {
            _onKeyAdded.Raise(key);
        }
        _onValueAdd.Raise(value);
        _onItemAdded.Raise(key, value);
    }

    /// The value under `key`; an absent key throws `std::out_of_range`.
    const TValue& GetItem(const TKey& key) const { return this->Container.At(key); }

private:
    engine::Event<const TValue&> _onValueAdd;
    engine::Event<const TKey&> _onKeyAdded;
    engine::Event<const TKey&, const TValue&> _onItemAdded;
};

}  // namespace core::registries
