#pragma once

#include <memory>
#include <string>

#include "core/startup/ICreator.h"
#include "core/storage/DataStorageService.h"
#include "core/storage/JsonDataSaver.h"
#include "engine/container/Container.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/runtime/Diagnostics.h"

namespace testing_support {

/// One launch's record store over preferences that outlive it, and a container that hands the store to what a
/// creator builds. Make another over the same preferences for the next launch.
struct RecordStore {
    class NoSavers : public core::storage::ISaverService {
    public:
        void AddSavableObject(core::storage::ISavable&) override {}
        void RemoveSavableObject(core::storage::ISavable&) override {}
    };

    explicit RecordStore(engine::MemoryPreferences& preferences)
        : saver(preferences, diagnostics), save(saver), store(save, savers, info), creator(container) {
        container.Bind<core::storage::IDataStorageService>().FromInstance(store);
        container.Start();
    }

    engine::Diagnostics diagnostics;
    core::storage::JsonDataSaver saver;
    core::storage::SaveService save;
    NoSavers savers;
    core::storage::InfoDataStorageService info;
    core::storage::DataStorageService store;
    engine::Container container;
    core::startup::CreatorInDiContainer creator;
};

}  // namespace testing_support
