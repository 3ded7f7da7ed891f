#pragma once

#include <functional>

#include "core/collections/OrderedMap.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Owner.h"

namespace core::registries {

/// The read-only keyed view that modules outside the game follow.
template <class TKey, class TValue>
class IReadOnlyContainer {
public:
    virtual ~IReadOnlyContainer() = default;
    virtual engine::Event<const TKey&, const TValue&>& OnItemAdded() = 0;
    virtual const collections::OrderedMap<TKey, TValue>& Items() const = 0;
    /// The value under `key`, or an empty value when absent.
    virtual TValue TryGetItem(const TKey& key) const = 0;
    virtual void GetItemWhenAdded(const engine::Owner& owner, const TKey& key,
                                  std::function<void(const TValue&)> onAdded) = 0;
};

}  // namespace core::registries
