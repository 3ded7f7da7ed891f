#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/startup/ICreator.h"
#include "core/storage/DataStorageService.h"
#include "core/storage/JsonDataSaver.h"
#include "engine/container/Container.h"
#include "engine/platform/MemoryPreferences.h"

namespace testing_support {

class NoSavers : public core::storage::ISaverService {
public:
    void AddSavableObject(core::storage::ISavable&) override {}
    void RemoveSavableObject(core::storage::ISavable&) override {}
};

/// A real record store over in-memory preferences, and a container with a creator over it. `Restart` makes a new
/// store and container on the same preferences, as the next launch would see them.
struct StoreFixture : ::testing::Test {
    engine::MemoryPreferences preferences;
    engine::Diagnostics diagnostics;
    core::storage::InfoDataStorageService info;
    NoSavers savers;
    std::unique_ptr<core::storage::JsonDataSaver> saver;
    std::unique_ptr<core::storage::SaveService> save;
    std::unique_ptr<core::storage::DataStorageService> store;
    std::unique_ptr<engine::Container> container;

    StoreFixture() { Restart(); }

    virtual void Restart() {
        container.reset();
        store.reset();
        saver = std::make_unique<core::storage::JsonDataSaver>(preferences, diagnostics);
        save = std::make_unique<core::storage::SaveService>(*saver);
        store = std::make_unique<core::storage::DataStorageService>(*save, savers, info);
        container = std::make_unique<engine::Container>();
        container->Bind<core::storage::IDataStorageService>().FromInstance(*store);
        container->Bind<core::startup::ICreator, core::startup::CreatorInDiContainer>();
        container->Start();
    }

    std::string Stored(const std::string& key) { return preferences.HasKey(key) ? preferences.GetString(key) : ""; }
};

}  // namespace testing_support
