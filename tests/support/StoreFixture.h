#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/startup/ICreator.h"
#include "engine/container/Container.h"
#include "support/RecordStore.h"

namespace testing_support {

/// A restartable record store with a container that offers a creator over it, for objects that resolve their
/// records through the creator. `Restart` makes a new store and container on the same preferences.
struct StoreFixture : ::testing::Test, StoreOnPreferences {
    std::unique_ptr<engine::Container> container;

    StoreFixture() { OpenContainer(); }

    void Restart() {
        container.reset();
        StoreOnPreferences::Restart();
        OpenContainer();
    }

    void OpenContainer() {
        container = std::make_unique<engine::Container>();
        container->Bind<core::storage::IDataStorageService>().FromInstance(*store);
        container->Bind<core::startup::ICreator, core::startup::CreatorInDiContainer>();
        container->Start();
    }

    std::string Stored(const std::string& key) { return preferences.HasKey(key) ? preferences.GetString(key) : ""; }
};

}  // namespace testing_support
