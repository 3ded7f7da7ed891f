/*
 * Stacks the record store in three layers, each built over the one before: a JSON saver on the
 * preferences, a save service on the saver, and the store on that service. Restart replaces the
 * three layers while the preferences, diagnostics and info objects stay, so what was written to
 * the preferences is there for the next store.
 */
#pragma once

#include <memory>

#include "core/storage/DataStorageService.h"
#include "core/storage/JsonDataSaver.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/runtime/Diagnostics.h"

namespace game_test {

/// The record store over in-memory preferences that outlive it: `Restart` is the next launch.
struct StoreOnPreferences {
    class NoSavers : public core::storage::ISaverService {
    public:
        void AddSavableObject(core::storage::ISavable&) override {}
        void RemoveSavableObject(core::storage::ISavable&) override {}
    };

    StoreOnPreferences() { Restart(); }

    void Restart() {
        // Users go before what they refer to: the store was built from the save service, and that
        // from the saver replaced below.
        store.reset();
        save.reset();
        saver = std::make_unique<core::storage::JsonDataSaver>(preferences, diagnostics);
        save = std::make_unique<core::storage::SaveService>(*saver);
        store = std::make_unique<core::storage::DataStorageService>(*save, savers, info);
    }

    engine::MemoryPreferences preferences;
    engine::Diagnostics diagnostics;
    core::storage::InfoDataStorageService info;
    NoSavers savers;
    std::unique_ptr<core::storage::JsonDataSaver> saver;
    std::unique_ptr<core::storage::SaveService> save;
    std::unique_ptr<core::storage::DataStorageService> store;
};

}  // namespace game_test
