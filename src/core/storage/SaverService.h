/*
 * Keeps plain pointers to the registered savables in the order they were added, for other code to
 * walk through `Savables`.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "core/storage/ILifecycle.h"
#include "core/storage/ISaveService.h"
#include "engine/container/Inject.h"

namespace core::storage {

/// Keeps the savables; each at most once.
class SaverService : public ISaverService {
public:
    ENGINE_INJECT(SaverService(ILifecycle&)) {}

    void AddSavableObject(ISavable& savable) override {
        if (std::find(_savables.begin(), _savables.end(), &savable) == _savables.end()) {
            _savables.push_back(&savable);
        }
    }
    // Does nothing for a savable that is not in the list. The list owns nothing, so remove a
    // savable before destroying it.
    void RemoveSavableObject(ISavable& savable) override { std::erase(_savables, &savable); }
    const std::vector<ISavable*>& Savables() const { return _savables; }

private:
    std::vector<ISavable*> _savables;
};

}  // namespace core::storage
