/*
 * Builds manager slots in building containers and checks the model, the stored record, the
 * registry and the visible character against each other. A test picks a configuration by name, may
 * plant a stored level first, and then lets the building start, which creates the model and
 * announces it to the shared registry. From there SetLevel drives the bonus, the record, the two
 * notifications and the character's visibility. The store is backed by in-memory preferences, so a
 * test can read the saved text directly.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/RegisterTypes.h"
#include "core/startup/ICreator.h"
#include "engine/EngineTypes.h"
#include "engine/scene/SceneObject.h"
#include "game/RegisterTypes.h"
#include "game/managers/ManagerBinder.h"
#include "game/managers/ManagersContainer.h"
#include "support/RecordStore.h"
#include "support/SceneFixture.h"

namespace {

using namespace game::managers;

/// Buildings that own a manager slot, each in a container of its own under a project-wide one that holds the store
/// and the registry, as the game wires them.
class ManagersFixture : public testing_support::WorldFixture {
protected:
    ManagersFixture() {
        engine::RegisterEngineTypes(types);
        core::RegisterTypes(types);
        game::RegisterTypes(types);
        container.Bind<core::storage::IDataStorageService>().FromInstance(*records.store);
        container.Bind<ManagersContainer>().FromInstance(managers);
    }

    // The tests compare configurations by address, so they rely on a repeated load of one name
    // giving the same object.
    ManagerConfig* Config(const char* name) {
        return assets.Load<ManagerConfig>(std::string("managers/Configs/") + name);
    }

    /// A building's container with its creator and its manager slot, built as a scene builds it.
    engine::Container& Building(ManagerConfig* config) {
        auto& building = container.CreateChild(engine::ContainerOptions{.name = "building", .scene = &World()});
        building.Bind<core::startup::ICreator, core::startup::CreatorInDiContainer>().NonLazy();
        ManagerBinder::Bind(building, config, nullptr);
        building.Start();
        return building;
    }

    /// Writes of the manager's record from now on.
    int& CountWrites(const std::string& key) {
        records.store->AddUpdateDataListener<ManagerMemento>(
            watcher, key, std::function<void(const std::shared_ptr<ManagerMemento>&)>([this](auto&) { ++writes; }));
        return writes;
    }

    /// As a former launch left it: the store reads a key from the preferences when first asked.
    void StoreLevel(const std::string& key, int level) {
        records.preferences.SetString(key, R"({"Level":)" + std::to_string(level) + "}");
    }

    /// The character of the one manager made.
    ManagerView* View() {
        engine::SceneObject* character = World().Find("Manager");
        return character ? character->GetComponent<ManagerView>() : nullptr;
    }

    testing_support::StoreOnPreferences records;
    ManagersContainer managers;
    engine::Owner watcher;
    int writes = 0;
};

TEST_F(ManagersFixture, ANewManagerIsNotHiredHiddenAndWritesNothing) {
    engine::Container& press = Building(Config("Press"));
    // The cast checks the kind of model that the configuration led to; a different kind would give
    // null here, and std::bad_cast in the tests that cast a reference.
    auto* model = dynamic_cast<ProductionManagerModel*>(press.TryResolve<IManagerModel>());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Level(), 0);
    EXPECT_FLOAT_EQ(model->IncomeMultiplier(), 1.0F);
    // Merely creating a manager leaves no record behind; the key appears with the first level set.
    EXPECT_FALSE(records.preferences.HasKey("managers/press"));

    ASSERT_EQ(managers.ManagersData().size(), 1U);
    EXPECT_EQ(managers.ManagersData()[0].Model, model);
    EXPECT_EQ(managers.ManagersData()[0].Config, Config("Press"));
    ASSERT_NE(View(), nullptr);
    EXPECT_FALSE(View()->Object().ActiveSelf());
}

TEST_F(ManagersFixture, AStoredLevelIsRestoredWithItsBonusAndNotWrittenBack) {
    StoreLevel("managers/press", 4);
    // Listening starts before the building is made, so a write during the restoring itself would
    // be counted.
    int& written = CountWrites("managers/press");
    engine::Container& press = Building(Config("Press"));
    auto& model = dynamic_cast<ProductionManagerModel&>(press.Resolve<IManagerModel>());
    EXPECT_EQ(model.Level(), 4);
    EXPECT_DOUBLE_EQ(model.Value(), 4);
    // The bonus grows by 0.5 a level from 1: 1 + 4 x 0.5 = 3. It is there without any call of
    // SetLevel.
    EXPECT_FLOAT_EQ(model.IncomeMultiplier(), 3.0F);
    EXPECT_TRUE(View()->Object().ActiveSelf());
    EXPECT_EQ(written, 0);
}

TEST_F(ManagersFixture, EveryLevelSetIsSavedAndHeardAfterTheBonusAndTheRecord) {
    engine::Container& press = Building(Config("Press"));
    auto& model = dynamic_cast<ProductionManagerModel&>(press.Resolve<IManagerModel>());
    int& written = CountWrites("managers/press");

    std::vector<std::string> heard;
    model.OnLevelChange().Subscribe(watcher, [&] {
        // The text is put together inside the callback, so it holds the multiplier and the record
        // as they were at that moment. A notification sent before the save would show an older
        // record here.
        heard.push_back("level " + std::to_string(model.IncomeMultiplier()) + " " +
                        records.preferences.GetString("managers/press"));
    });
    model.OnValueChange().Subscribe(watcher, [&](double value) { heard.push_back("value " + std::to_string(value)); });

    model.SetLevel(1);
    // Setting the level it already has is not skipped: it saves again and both notifications are
    // heard again, the level before the value.
    model.SetLevel(1);
    EXPECT_EQ(written, 2) << "the same level is saved again";
    EXPECT_EQ(heard, (std::vector<std::string>{"level 1.500000 {\"Level\":1}", "value 1.000000",
                                               "level 1.500000 {\"Level\":1}", "value 1.000000"}));
    EXPECT_TRUE(View()->Object().ActiveSelf());
}

TEST_F(ManagersFixture, ATransportManagerHasItsLevelZeroBonusesFromTheStartAndTruncatesCapacity) {
    engine::Container& truck = Building(Config("Truck"));
    auto& model = dynamic_cast<TransportManagerModel&>(truck.Resolve<IManagerModel>());
    // Nothing has set a level yet. The capacity progression gives 0.5 at level 0, which is cut to
    // 0, while the speed is already 1.5.
    EXPECT_FLOAT_EQ(model.SpeedMultiplier(), 1.5F);
    EXPECT_EQ(model.CapacityBonus(), 0);
    model.SetLevel(2);  // 0.5 + 2 x 0.75 = 2.0; then 2.75 at level 3
    EXPECT_FLOAT_EQ(model.SpeedMultiplier(), 2.0F);
    EXPECT_EQ(model.CapacityBonus(), 2);
    model.SetLevel(3);
    // 0.5 + 3 x 0.75 = 2.75 is cut to 2, so this level adds no capacity over the one before.
    EXPECT_EQ(model.CapacityBonus(), 2);
}

TEST_F(ManagersFixture, ABuildingWithoutAManagerSeesNoneAndRegistersNothing) {
    engine::Container& empty = Building(nullptr);
    // TryResolve returns null for the missing manager, where Resolve would not suit a building
    // that may lack one.
    EXPECT_EQ(empty.TryResolve<IManagerModel>(), nullptr);
    EXPECT_EQ(empty.TryResolve<ManagerConfig>(), nullptr);
    EXPECT_EQ(empty.TryResolve<ManagerIdlePoints>(), nullptr);
    EXPECT_TRUE(managers.ManagersData().empty());
}

TEST_F(ManagersFixture, ManagersAreAnnouncedAndListedInTheOrderTheirBuildingsMadeThem) {
    std::vector<const ManagerConfig*> announced;
    // The subscription precedes the buildings, since the announcement is made while a building is
    // being made.
    managers.OnDataAdded().Subscribe(watcher, [&](ManagersContainerData data) { announced.push_back(data.Config); });
    Building(Config("Warehouse"));
    Building(Config("Press"));
    EXPECT_EQ(announced, (std::vector<const ManagerConfig*>{Config("Warehouse"), Config("Press")}));
    ASSERT_EQ(managers.ManagersData().size(), 2U);
    EXPECT_NE(dynamic_cast<WarehouseManagerModel*>(managers.ManagersData()[0].Model), nullptr);
    EXPECT_EQ(managers.ManagersData()[1].Config, Config("Press"));
}

/// A manager kind that the factory does not know.
class StrangeManagerConfig : public ManagerConfig {
public:
    // The overrides only make the class concrete, so that the factory gets a valid object whose
    // type it cannot match.
    const DrawableProgressionValue& DrawableProgression() const override { return _bonus; }
    std::vector<const DrawableProgressionValue*> AllProgressions() const override { return {&_bonus}; }

private:
    DrawableProgressionValue _bonus;
};

TEST_F(ManagersFixture, AConfigurationOfNoKnownKindOrWithoutACharacterStopsItsBuilding) {
    StrangeManagerConfig strange;
    EXPECT_THROW(Building(&strange), engine::InjectionError);
    EXPECT_THROW(Building(Config("Statue")), engine::InjectionError);
    // Both failures come before registration, so a building that was stopped leaves no entry in
    // the registry.
    EXPECT_TRUE(managers.ManagersData().empty());
}

}  // namespace
