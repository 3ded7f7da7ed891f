#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Game.h"
#include "engine/container/Container.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/warehouses/WarehouseRegistries.h"
#include "game/warehouses/WarehouseService.h"
#include "support/ManualClock.h"

namespace {

/// The real game over a save in memory, stepped until the estate stands.
struct Estate {
    explicit Estate(engine::MemoryPreferences& preferences) {
        engine::PlatformSeams seams;
        seams.wallClock = &clock;
        seams.preferences = &preferences;
        seams.http = &http;
        app::GameOptions options{VENDANGE_TEST_ASSETS, std::filesystem::path(::testing::TempDir()), {}, 1};
        game = std::make_unique<app::Game>(std::move(options), seams);
        for (int frame = 0; frame < 300; ++frame) {
            clock.Advance(1.0 / 60);
            game->Step(1.0 / 60);
        }
    }
    ~Estate() {
        const int errors = game->GetEngine().Services().diagnostics.ErrorCount();
        game.reset();
        EXPECT_EQ(errors, 0);
    }

    /// The objects standing under a building place's spawn point.
    int Built(const std::string& place) {
        engine::Scene* estate = game->GetEngine().Services().scenes.Find("Scenes/Estate");
        engine::SceneObject* spawn = estate ? estate->Find(place + "/Spawn") : nullptr;
        return spawn ? spawn->GetTransform().ChildCount() : 0;
    }
    game::production::ProductionModelsContainer& Models() {
        return game->ProjectContainer().Resolve<game::production::ProductionModelsContainer>();
    }

    testing_support::ManualClock clock;
    engine::FakeHttp http;
    std::unique_ptr<app::Game> game;
};

TEST(BuildingPlaces, ANewGameRaisesTheFirstPressAndUnlocksTheFirstCellar) {
    engine::MemoryPreferences preferences;
    Estate estate(preferences);
    EXPECT_EQ(estate.Models().Items().Count(), 11U);
    EXPECT_EQ(preferences.GetString("press_production_1", ""),
              R"({"CurrentLevel":1,"UpgradeRevenueLevel":1,"UpgradeSpeedLevel":1,"IsUnlocked":true})");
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
    EXPECT_TRUE(scene->Find("Press 1/Spawn/Press/Look/Level1")->ActiveInHierarchy());
    EXPECT_FALSE(scene->Find("Press 1/Spawn/Press/Look/Level2")->ActiveInHierarchy());
}

TEST(BuildingPlaces, StoredBuildingsStandAtStartAndAWipeRemovesThem) {
    engine::MemoryPreferences preferences;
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

    estate.Models().Items().At("cellar_production_1")->WipeProduction();
    estate.game->Step(1.0 / 60);
    EXPECT_EQ(estate.Built("Cellar 1"), 0);
    // Bought again, it stands anew.
    estate.Models().Items().At("cellar_production_1")->BuyProduction();
    estate.game->Step(1.0 / 60);
    EXPECT_EQ(estate.Built("Cellar 1"), 1);
}

TEST(BuildingPlaces, ABuildingTakenAwayAndBoughtAgainLeavesOneServiceWithItsPromisesSettled) {
    engine::MemoryPreferences preferences;
    Estate estate(preferences);
    auto& services = estate.game->ProjectContainer().Resolve<game::warehouses::ContainerWarehouseServices>();
    game::production::ProductionModel& press = *estate.Models().Items().At("press_production_1");
    const game::warehouses::WarehouseConfig& config = press.Config().WarehouseInternalConfig();
    auto* before = dynamic_cast<game::warehouses::WarehouseServiceBase*>(services.GetItem(config));
    ASSERT_NE(before, nullptr);
    const core::resources::IResourceConfig& grapes = *press.InputResource;
    // The place's own stock and its companions outlive the building.
    game::warehouses::Warehouse& main = before->GetWarehouse();
    game::warehouses::Warehouse& reserve = before->GetReserveWarehouse();
    game::warehouses::Warehouse& booking = before->GetBookingWarehouse();
    // Promises of routes that the building's going leaves unfinished.
    before->AddToWarehouse(grapes, 2);
    before->MoveToReserve(grapes, 1);
    before->ReserveSpaceForDelivery(grapes, 3);
    const double promisedBack = main[grapes].SlotData().Value() + reserve[grapes].SlotData().Value();

    press.WipeProduction();
    EXPECT_EQ(services.GetItem(config), nullptr) << "the place without its building has no stock point";
    EXPECT_EQ(reserve[grapes].SlotData().Value(), 0);
    EXPECT_EQ(booking[grapes].SlotData().Value(), 0);
    EXPECT_EQ(main[grapes].SlotData().Value(), promisedBack);
    estate.game->Step(1.0 / 60);
    press.BuyProduction();
    estate.game->Step(1.0 / 60);
    ASSERT_EQ(estate.Built("Press 1"), 1);

    int registered = 0;
    for (const auto& [key, holder] : services.Container()) {
        registered += key->GetKey() == config.GetKey() ? 1 : 0;
    }
    EXPECT_EQ(registered, 1);
    game::warehouses::IWarehouseService* after = services.GetItem(config);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(&after->GetWarehouse(), &main);
    // The new building's services start from settled records and a figure that matches them.
    EXPECT_EQ(after->GetAllEmptySpace(grapes), main[grapes].SlotData().Capacity() - main[grapes].SlotData().Value() -
                                                   reserve[grapes].SlotData().Value() -
                                                   booking[grapes].SlotData().Value());
}

}  // namespace
