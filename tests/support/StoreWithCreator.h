#pragma once

#include "core/startup/ICreator.h"
#include "engine/container/Container.h"
#include "support/RecordStore.h"

namespace testing_support {

/// One launch's record store and a container that hands the store to what the creator builds. Make another over the
/// same preferences for the next launch.
struct StoreWithCreator {
    explicit StoreWithCreator(engine::MemoryPreferences& preferences)
        : records(preferences, diagnostics), creator(container) {
        container.Bind<core::storage::IDataStorageService>().FromInstance(store);
        container.Start();
    }

    engine::Diagnostics diagnostics;
    RecordStore records;
    core::storage::DataStorageService& store = records.store;
    engine::Container container;
    core::startup::CreatorInDiContainer creator;
};

}  // namespace testing_support
