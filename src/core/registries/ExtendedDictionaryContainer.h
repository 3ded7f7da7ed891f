#pragma once

#include <functional>
#include <utility>

#include "core/registries/DictionaryContainer.h"
#include "engine/runtime/Owner.h"

namespace core::registries {

/// A keyed registry that can also wait for one key.
template <class TKey, class TValue>
class ExtendedDictionaryContainer : public DictionaryContainer<TKey, TValue> {
public:
    /// Calls `onAdded` with the value under `key` now if there is one. Otherwise calls it with the value of every
    /// later `AddItem` of that key, replacements included: the wait is never taken back while `owner` lives. An
    /// empty `onAdded` is ignored.
    void GetItemWhenAdded(const engine::Owner& owner, const TKey& key, std::function<void(const TValue&)> onAdded) {
        if (!onAdded) {
            return;
        }
        if (const TValue* value = this->Container.Find(key)) {
            onAdded(*value);
            return;
        }
        this->OnItemAdded().Subscribe(owner,
                                      [key, onAdded = std::move(onAdded)](const TKey& added, const TValue& value) {
                                          if (added == key) {
                                              onAdded(value);
                                          }
                                      });
    }
};

}  // namespace core::registries
