#pragma once

#include "core/registries/IDictionaryContainer.h"

namespace core::registries {

/// The storage of a keyed registry: one dictionary, made empty with the registry and never replaced, iterated in
/// the order keys were first added. Keys compare by their own equality: object keys by identity, text exactly.
template <class TKey, class TValue>
class BaseDictionaryContainer : public IDictionaryContainer<TKey, TValue> {
public:
    /// The dictionary itself, not a copy; a change made through it raises no event.
    collections::OrderedMap<TKey, TValue>& GetDictionary() override { return Container; }

    /// The value under `key`; an absent key throws `std::out_of_range`.
    const TValue& operator[](const TKey& keyLocation) const { return Container.At(keyLocation); }

    virtual engine::Event<const TKey&>& OnKeyAdded() = 0;

protected:
    collections::OrderedMap<TKey, TValue> Container;
};

}  // namespace core::registries
