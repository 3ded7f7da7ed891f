#pragma once

#include "core/collections/OrderedMap.h"
#include "engine/runtime/Event.h"

namespace core::registries {

/// A keyed registry as its readers see it: what is there, and the news of what is added.
template <class TKey, class TValue>
class IDictionaryContainer {
public:
    virtual ~IDictionaryContainer() = default;

    virtual engine::Event<const TValue&>& OnValueAdd() = 0;
    virtual collections::OrderedMap<TKey, TValue>& GetDictionary() = 0;
    virtual void AddItem(const TKey& key, TValue value) = 0;
};

}  // namespace core::registries
