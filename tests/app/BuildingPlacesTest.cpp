/*
 * Runs the real game over preferences kept in memory and checks that three things agree: the
 * production models, the records stored in the preferences, and the objects in the estate scene. A
 * test writes the records it wants the game to find, constructs the Estate, which launches and
 * steps the game, and then buys or wipes buildings through the models. The scene is looked at
 * after one more step of 1/60, under each place's spawn point and pad. The preferences belong to
 * the test and are handed over by reference, so what the game saved can be read back from the same
 * object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "app/Game.h"
#include "app/RunningGame.h"
#include "engine/container/Container.h"
#include "engine/container/ObjectContext.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/warehouses/WarehouseRegistries.h"
#include "game/warehouses/WarehouseService.h"
#include "support/ManualClock.h"
#include "support/SaveDir.h"

namespace {

/// The real game over a save in memory, stepped until the estate stands.
struct Estate : testing_support::RunningGame {
    // The launch happens here, so records that the game should find at its start must be in the
    // preferences before an Estate is constructed.
    explicit Estate(engine::MemoryPreferences& preferences) : RunningGame(preferences) {
        Launch();
        Step(300);
    }

    /// The objects standing under a building place's spawn point.
    int Built(const std::string& place) {
        // A scene that is not there or a place without a spawn point gives 0, the same as an empty
        // place.
        engine::Scene* estate = FindScene("Scenes/Estate");
        engine::SceneObject* spawn = estate ? estate->Find(place + "/Spawn") : nullptr;
        return spawn ? spawn->GetTransform().ChildCount() : 0;
    }
    // The models come from the project container of the running game, so a purchase or wipe made
    // through them shows in the scene and in the saved records.
    game::production::ProductionModelsContainer& Models() {
        return game->ProjectContainer().Resolve<game::production::ProductionModelsContainer>();
    }
};

// Nothing is stored beforehand, so the levels and unlocks seen here are what the game gives a
// first play.
TEST(BuildingPlaces, ANewGameRaisesTheFirstPressAndUnlocksTheFirstCellar) {
    engine::MemoryPreferences preferences;
    Estate estate(preferences);
    // Places without a building have a model too: Cellar 1 and Press 2 are among these while still
    // empty.
    EXPECT_EQ(estate.Models().Items().Count(), 11U);
    // Records are compared as text, so the order of the fields and the spacing count as well as
    // the values.
    EXPECT_EQ(preferences.GetString("press_production_1", ""),
              R"({"CurrentLevel":1,"UpgradeRevenueLevel":1,"UpgradeSpeedLevel":1,"IsUnlocked":true})");
    // Unlocked and built are separate states: the cellar may be bought, but at level 0 nothing
    // stands on its place.
    EXPECT_EQ(preferences.GetString("cellar_production_1", ""),
              R"({"CurrentLevel":0,"UpgradeRevenueLevel":0,"UpgradeSpeedLevel":0,"IsUnlocked":true})");
    EXPECT_EQ(estate.Built("Press 1"), 1);
    EXPECT_EQ(estate.Built("Cellar 1"), 0);
    EXPECT_EQ(estate.Built("Press 2"), 0);
    // The press stands on its own pad.
    engine::Scene* scene = estate.game->GetEngine().Services().scenes.Find("Scenes/Estate");
    engine::SceneObject* press = scene->Find("Press 1/Spawn/Press");
    ASSERT_NE(press, nullptr);
    EXPECT_FLOAT_EQ(press->GetTransform().Position().x, -8.1F);
    EXPECT_FLOAT_EQ(press->GetTransform().Position().z, -1.35F);
    // Both looks are in the scene at once and the level picks the active one. Find has to return
    // inactive objects as well, or Level2 could not be asked.
    EXPECT_TRUE(scene->Find("Press 1/Spawn/Press/Look/Level1")->ActiveInHierarchy());
    EXPECT_FALSE(scene->Find("Press 1/Spawn/Press/Look/Level2")->ActiveInHierarchy());
}

TEST(BuildingPlaces, StoredBuildingsStandAtStartAndAWipeRemovesThem) {
    engine::MemoryPreferences preferences;
    // A new game leaves this cellar at level 0, so a building found here can come from nothing but
    // the stored record.
    preferences.SetString("cellar_production_1",
                          R"({"CurrentLevel":1,"UpgradeRevenueLevel":3,"UpgradeSpeedLevel":30,"IsUnlocked":true})");
    // A wiped building with a start level above 0 is raised again, its unlock kept.
    preferences.SetString("press_production_1",
                          R"({"CurrentLevel":0,"UpgradeRevenueLevel":0,"UpgradeSpeedLevel":0,"IsUnlocked":true})");
    Estate estate(preferences);
    EXPECT_EQ(estate.Built("Cellar 1"), 1);
    EXPECT_EQ(estate.Built("Press 1"), 1);
    EXPECT_EQ(preferences.GetString("press_production_1", ""),
              R"({"CurrentLevel":1,"UpgradeRevenueLevel":1,"UpgradeSpeedLevel":1,"IsUnlocked":true})");

    // The wipe is made on the model alone; the building's removal is then looked for in the scene
    // one step later.
    estate.Models().Items().At("cellar_production_1")->WipeProduction();
    estate.game->Step(1.0 / 60);
    EXPECT_EQ(estate.Built("Cellar 1"), 0);
    // Bought again, it stands anew.
    estate.Models().Items().At("cellar_production_1")->BuyProduction();
    estate.game->Step(1.0 / 60);
    EXPECT_EQ(estate.Built("Cellar 1"), 1);
}

// Follows one press through wipe and purchase, watching the warehouses that its service works on.
// Goods set aside must return to stock, booked space must be released, and the new building's
// service must take over the old stock without a second registration.
TEST(BuildingPlaces, ABuildingTakenAwayAndBoughtAgainLeavesOneServiceWithItsPromisesSettled) {
    engine::MemoryPreferences preferences;
    Estate estate(preferences);
    auto& services = estate.game->ProjectContainer().Resolve<game::warehouses::ContainerWarehouseServices>();
    game::production::ProductionModel& press = *estate.Models().Items().At("press_production_1");
    const game::warehouses::WarehouseConfig& config = press.Config().WarehouseInternalConfig();
    // The registry hands out an interface, while the reserve and booking warehouses are reached
    // through the base class. The cast gives null for a missing service and for one of another
    // type, so the assertion below covers both.
    auto* before = dynamic_cast<game::warehouses::WarehouseServiceBase*>(services.GetItem(config));
    ASSERT_NE(before, nullptr);
    const core::resources::IResourceConfig& grapes = *press.InputResource;
    // The place's own stock and its companions outlive the building.
    game::warehouses::Warehouse& main = before->GetWarehouse();
    game::warehouses::Warehouse& reserve = before->GetReserveWarehouse();
    game::warehouses::Warehouse& booking = before->GetBookingWarehouse();
    // Promises of routes that the building's going leaves unfinished.
    before->AddToWarehouse(grapes, 2);
    // Of the 2 units added, 1 is set aside here, and space for 3 more is booked on the next line.
    before->MoveToReserve(grapes, 1);
    before->ReserveSpaceForDelivery(grapes, 3);
    // Taken as a sum so that any stock from before the test is counted too. Starting from nothing,
    // it is 1 in stock plus 1 in reserve, so 2 must be in the main warehouse after the wipe.
    const double promisedBack = main[grapes].SlotData().Value() + reserve[grapes].SlotData().Value();

    // From here on the test reads the warehouse references and no longer touches the service
    // pointer, as the wipe takes that service out of the registry.
    press.WipeProduction();
    EXPECT_EQ(services.GetItem(config), nullptr) << "the place without its building has no stock point";
    EXPECT_EQ(reserve[grapes].SlotData().Value(), 0);
    // The 3 booked units were promised space, not goods. They go to 0 and must not turn up in the
    // main stock, which the next check would show as 3 too many.
    EXPECT_EQ(booking[grapes].SlotData().Value(), 0);
    EXPECT_EQ(main[grapes].SlotData().Value(), promisedBack);
    estate.game->Step(1.0 / 60);
    press.BuyProduction();
    estate.game->Step(1.0 / 60);
    ASSERT_EQ(estate.Built("Press 1"), 1);

    // Counted by key text over the whole container, because GetItem hands back one service and
    // would not reveal a second one under the same key.
    int registered = 0;
    for (const auto& [key, holder] : services.Container()) {
        registered += key->GetKey() == config.GetKey() ? 1 : 0;
    }
    EXPECT_EQ(registered, 1);
    game::warehouses::IWarehouseService* after = services.GetItem(config);
    ASSERT_NE(after, nullptr);
    // Addresses are compared: the new service must work on the very same warehouse object, not on
    // another with equal contents.
    EXPECT_EQ(&after->GetWarehouse(), &main);
}

TEST(BuildingPlaces, EmptyPadsShowALockWhileLockedAndASignWhileForSale) {
    engine::MemoryPreferences preferences;
    Estate estate(preferences);
    engine::Scene* scene = estate.game->GetEngine().Services().scenes.Find("Scenes/Estate");
    // A path that leads nowhere fails with its name and counts as not shown, so a mistyped path
    // cannot pass as a hidden sign.
    auto shows = [&](const std::string& path) {
        engine::SceneObject* object = scene->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object && object->ActiveInHierarchy();
    };
    // Press 1 stands; Press 2 and the bottling shed wait for prestige; the first cellar may be bought.
    EXPECT_FALSE(shows("Press 1/Pad/Locked"));
    EXPECT_FALSE(shows("Press 1/Pad/For Sale"));
    EXPECT_TRUE(shows("Press 2/Pad/Locked"));
    EXPECT_FALSE(shows("Press 2/Pad/For Sale"));
    EXPECT_TRUE(shows("Bottling 1/Pad/Locked"));
    EXPECT_TRUE(shows("Packing 3/Pad/Locked"));
    EXPECT_FALSE(shows("Cellar 1/Pad/Locked"));
    EXPECT_TRUE(shows("Cellar 1/Pad/For Sale"));
    EXPECT_TRUE(shows("Cellar 2/Pad/Locked"));

    estate.Models().Items().At("cellar_production_1")->BuyProduction();
    estate.game->Step(1.0 / 60);
    EXPECT_FALSE(shows("Cellar 1/Pad/For Sale"));
    // Press 2 still shows its lock here, yet the purchase on the model goes through. The place
    // stays unlocked afterwards, which is why the wipe below brings back the sale sign and not the
    // lock.
    estate.Models().Items().At("press_production_2")->BuyProduction();
    estate.game->Step(1.0 / 60);
    EXPECT_FALSE(shows("Press 2/Pad/Locked"));
    EXPECT_FALSE(shows("Press 2/Pad/For Sale"));
    // Wiped, an unlocked place is for sale again.
    estate.Models().Items().At("press_production_2")->WipeProduction();
    estate.game->Step(1.0 / 60);
    EXPECT_TRUE(shows("Press 2/Pad/For Sale"));
}

TEST(BuildingPlaces, EachCellarShowsItsStockAsBarrels) {
    engine::MemoryPreferences preferences;
    // Both cellars are stored as built, but a stock record follows for cellar 3 alone, so cellar 1
    // has to come up without barrels.
    for (const std::string n : {"1", "3"}) {
        preferences.SetString("cellar_production_" + n,
                              R"({"CurrentLevel":1,"UpgradeRevenueLevel":1,"UpgradeSpeedLevel":1,"IsUnlocked":true})");
    }
    preferences.SetString("cellar_warehouse_3",
                          R"({"Slots":[{"_capacity":8,"warehouseItemDataData":{"Id":"resources/barrel","Value":3}},)"
                          R"({"_capacity":8,"warehouseItemDataData":{"Id":"resources/barrel_aged","Value":0}}]})");
    Estate estate(preferences);
    engine::Scene* scene = estate.game->GetEngine().Services().scenes.Find("Scenes/Estate");
    auto barrels = [&](const std::string& place) {
        // The building's own name is read from the first child of the spawn point, so the path
        // does not depend on which building it is. The place must already be built when this runs.
        const std::string cellar =
            place + "/Spawn/" + scene->Find(place + "/Spawn")->GetTransform().Child(0).Object().Name();
        int shown = 0;
        // Eight barrel objects match the slot capacity of 8 in the record above. A stored value of
        // 3 must leave 3 of them active and 5 hidden.
        for (int i = 0; i < 8; ++i) {
            engine::SceneObject* barrel = scene->Find(cellar + "/Barrels/Barrel" + std::to_string(i) + "/Normal");
            EXPECT_NE(barrel, nullptr) << place << " barrel " << i;
            shown += barrel && barrel->ActiveInHierarchy() ? 1 : 0;
        }
        return shown;
    };
    EXPECT_EQ(barrels("Cellar 1"), 0);
    EXPECT_EQ(barrels("Cellar 3"), 3);
    // Aged barrels leave as the cellar's own warehouse record shows them gone.
    for (const auto& [place, key] : {std::pair{"Cellar 1", "cellar_warehouse_1"}, {"Cellar 3", "cellar_warehouse_3"}}) {
        engine::SceneObject* spawn = scene->Find(std::string(place) + "/Spawn");
        ASSERT_EQ(spawn->GetTransform().ChildCount(), 1) << place;
        engine::SceneObject& building = spawn->GetTransform().Child(0).Object();
        // Each building carries a container of its own, and the string it resolves is the key of
        // that cellar's warehouse record. Two cellars sharing one key would show and save the same
        // stock.
        auto* context = building.GetComponent<engine::ObjectContext>();
        ASSERT_NE(context, nullptr);
        EXPECT_EQ(context->GetContainer()->Resolve<std::string>(), key) << place;
    }
}

}  // namespace
