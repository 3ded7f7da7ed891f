#pragma once

#include <memory>

#include "core/storage/DataStorageService.h"
#include "core/storage/InfoDataStorageService.h"
#include "core/storage/JsonDataSaver.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/runtime/Diagnostics.h"

namespace testing_support {

/// No object saves itself on the way out: a test saves when it means to.
class NoSavers : public core::storage::ISaverService {
public:
    void AddSavableObject(core::storage::ISavable&) override {}
    void RemoveSavableObject(core::storage::ISavable&) override {}
};

/// One launch's real record store over preferences and diagnostics that outlive it.
struct RecordStore {
    RecordStore(engine::MemoryPreferences& preferences, engine::Diagnostics& diagnostics)
        : saver(preferences, diagnostics), save(saver), store(save, savers, info) {}

    core::storage::JsonDataSaver saver;
    core::storage::SaveService save;
    NoSavers savers;
    core::storage::InfoDataStorageService info;
    core::storage::DataStorageService store;
};

/// In-memory preferences and the record store over them: `Restart` drops the store and opens the next launch's.
struct StoreOnPreferences {
    StoreOnPreferences() { Restart(); }

    void Restart() {
        store = nullptr;
        _launch.reset();
        _launch = std::make_unique<RecordStore>(preferences, diagnostics);
        store = &_launch->store;
    }

    engine::MemoryPreferences preferences;
    engine::Diagnostics diagnostics;
    core::storage::DataStorageService* store = nullptr;

private:
    std::unique_ptr<RecordStore> _launch;
};

}  // namespace testing_support
