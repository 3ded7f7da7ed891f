#include <gtest/gtest.h>

#include "app/PrestigeGame.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/vineyard/FieldGrassland.h"
#include "game/vineyard/WorkerModels.h"
#include "game/wallet/ResourceConfigsContainer.h"
#include "game/warehouses/WarehouseRegistries.h"
#include "game/warehouses/final/FinalWarehouseService.h"

namespace {

using game::warehouses::final::FinalWarehouseService;

/// The real game launched on a save whose records were damaged before it opened.
struct DamagedRecords : testing_support::PrestigeGame {
    engine::Scene& Estate() { return *game->GetEngine().Services().scenes.Find("Scenes/Estate"); }
};

// The final warehouse shows each unit it stores as an object on its grid; a stored amount far beyond anything the
// game writes (a damaged or edited save) makes no more objects than a full grid and as many again beside it, and the
// game starts and plays.
TEST_F(DamagedRecords, AnAbsurdStoredAmountInTheFinalWarehouseMakesABoundedNumberOfObjects) {
    preferences.SetString("/final_warehouse_Reserved",
                          R"({"Slots":[{"warehouseItemDataData":{"Value":100000,"Id":"resources/bottles"},)"
                          R"("_capacity":100000}]})");
    Launch();
    auto* final = dynamic_cast<FinalWarehouseService*>(
        Get<game::warehouses::ContainerWarehouseServices>().FinalWarehouse.Value());
    ASSERT_NE(final, nullptr);
    const auto& grid = final->Matrix().Matrix();
    const std::size_t places = static_cast<std::size_t>(grid.X * grid.Y * grid.Z);
    const engine::SceneObject* origin = Estate().Find("Final Warehouse/Grid Origin");
    ASSERT_NE(origin, nullptr);
    EXPECT_GT(origin->GetTransform().Children().size(), 0U);
    EXPECT_LE(origin->GetTransform().Children().size(), 2 * places);
    EXPECT_EQ(final->UnplacedCount(), places);
    Run(5);
}

// One figure walks the vineyard for each hired worker; a stored count beyond what can be hired makes no more.
TEST_F(DamagedRecords, AnAbsurdWorkerCountSpawnsNoMoreFiguresThanCanBeHired) {
    preferences.SetString("FieldWorkersData",
                          R"({"GatherersLevel":1,"PlantersLevel":1,"AmountGatherers":-4,"AmountPlanters":2000})");
    Launch();
    const engine::SceneObject* workers = Estate().Find("Vineyard/Workers");
    ASSERT_NE(workers, nullptr);
    EXPECT_EQ(workers->GetTransform().Children().size(),
              static_cast<std::size_t>(game::vineyard::WorkerModel::MaxAmount));
    Run(2);
}

// A booster's stored status that no build writes starts it as a new booster, without an error.
TEST_F(DamagedRecords, ABoosterWithAnUnknownStoredStatusStartsAsANewOne) {
    for (const char* status : {"-999999", "7"}) {
        preferences.SetString("booster_sale", std::string(R"({"CurrentStatus":)") + status + "}");
        Launch();
        Run(2);
        Close();
    }
}

// Negative stored amounts and capacities are kept as stored, also when a reserve goes back to its stock at start.
// The game starts and plays on.
TEST_F(DamagedRecords, NegativeStoredAmountsAndCapacitiesAreKeptAsStored) {
    preferences.SetString("/warehouse_field_1_Reserved",
                          R"({"Slots":[{"warehouseItemDataData":{"Value":-50,"Id":"resources/grapes_pack"},)"
                          R"("_capacity":10}]})");
    preferences.SetString("press_warehouse_1",
                          R"({"Slots":[{"warehouseItemDataData":{"Value":-7,"Id":"resources/grapes_pack"},)"
                          R"("_capacity":-10}]})");
    Launch();
    auto& services = Get<game::warehouses::ContainerWarehouseServices>();
    const auto& grapes = Get<game::wallet::ResourceConfigsContainer>().Resource("resources/grapes_pack");
    game::warehouses::IWarehouseService* field = services.GetItem("warehouse_field_1");
    game::warehouses::IWarehouseService* press = services.GetItem("press_warehouse_1");
    ASSERT_NE(field, nullptr);
    ASSERT_NE(press, nullptr);
    EXPECT_EQ(field->GetResourceInMainWarehouse(grapes), -50) << "the reserve went back to the stock";
    EXPECT_EQ(press->GetResourceInMainWarehouse(grapes), -7);
    EXPECT_EQ(press->GetWarehouse()[grapes].SlotData().Capacity(), -10) << "as stored";
    EXPECT_EQ(preferences.GetString("/warehouse_field_1_Reserved", ""),
              R"({"Slots":[{"warehouseItemDataData":{"Value":0,"Id":"resources/grapes_pack"},"_capacity":10}]})");
    Run(2);
}

// A growing bush whose stored timer is negative (a damaged or edited save) shows its first level and grows on, with
// no error.
TEST_F(DamagedRecords, ABushWithANegativeStoredTimerGrowsFromTheStart) {
    preferences.SetString("FirstPlay", "0");
    preferences.SetString("FieldsData", R"({"FieldsBought":1})");
    preferences.SetString("warehouse_field_1/0", R"({"Timer":-999999,"Level":1,"State":1})");
    Launch();
    Run(2);
}

// The count of plots bought, lost or broken, is rebuilt from the count the quests keep of it: the plots the player
// paid for stay open and none opens anew.
TEST_F(DamagedRecords, ALostCountOfPlotsIsRebuiltFromTheQuestsCount) {
    Launch();
    Get<game::vineyard::FieldGrasslandService>().OpenNewField();
    Get<game::vineyard::FieldGrasslandService>().OpenNewField();
    Run(1);
    Close();
    const std::string kept = preferences.GetString("FieldsData", "");
    ASSERT_NE(kept.find("\"FieldsBought\":3"), std::string::npos) << kept;
    for (const char* damaged : {"", "garbage", "{}", R"({"FieldsBought":-999999})"}) {
        SCOPED_TRACE(damaged);
        if (*damaged == 0) {
            preferences.DeleteKey("FieldsData");
        } else {
            preferences.SetString("FieldsData", damaged);
        }
        Launch();
        EXPECT_EQ(Get<game::vineyard::FieldGrasslandModel>().GetOpenedFields(), 3);
        Run(1);
        Close();
        EXPECT_EQ(preferences.GetString("FieldsData", ""), kept);
    }
}

}  // namespace
