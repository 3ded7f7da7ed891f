#include <gtest/gtest.h>

#include "app/PrestigeGame.h"
#include "game/managers/ManagersContainer.h"
#include "game/warehouses/WarehouseRegistries.h"
#include "game/warehouses/final/FinalWarehouseModel.h"
#include "game/warehouses/final/FinalWarehouseService.h"

namespace {

using game::warehouses::final::FinalWarehouseService;

/// The real game, with its final warehouse and the manager who widens it.
struct FinalWarehouseGrid : testing_support::PrestigeGame {
    FinalWarehouseService& Final() {
        auto* service = Get<game::warehouses::ContainerWarehouseServices>().FinalWarehouse.Value();
        auto* final = dynamic_cast<FinalWarehouseService*>(service);
        EXPECT_NE(final, nullptr);
        return *final;
    }
    game::managers::IManagerModel& WarehouseManager() {
        for (const auto& manager : Get<game::managers::ManagersContainer>().ManagersData()) {
            if (manager.Config->Metadata().Type == game::managers::SectionType::Warehouse) {
                return *manager.Model;
            }
        }
        throw std::runtime_error("no warehouse manager");
    }
};

// The grid is as wide as configured, and one column wider for each level of the warehouse manager: at once when he
// is raised, and again at the next launch from his record.
TEST_F(FinalWarehouseGrid, GrowsAColumnForEachLevelOfTheWarehouseManager) {
    Launch();
    EXPECT_EQ(Final().Matrix().Matrix().X, 8);
    WarehouseManager().SetLevel(2);
    EXPECT_EQ(Final().Matrix().Matrix().X, 10);
    Relaunch();
    EXPECT_EQ(WarehouseManager().Level(), 2);
    EXPECT_EQ(Final().Matrix().Matrix().X, 10);
}

// The weighted capacity is the configured grid's X x Y x Z (8 x 4 x 2 = 64) and nothing else: what full slots weigh
// (twelve aged barrels of weight four, a column each, eight bottles and eight packs of weight one) fills it exactly,
// every unit has its place on the grid, and the warehouse manager who widens the grid leaves the capacity as it was.
TEST_F(FinalWarehouseGrid, TheCapacityIsTheGridsAndFullSlotsFillIt) {
    Launch();
    FinalWarehouseService& final = Final();
    auto& model = Get<game::warehouses::final::ContainerFinalWarehouseModel>();
    ASSERT_NE(model.GetItem(), nullptr);
    EXPECT_EQ(model.GetItem()->Capacity.Value(), 64);
    EXPECT_EQ(final.GetFullnessPercentage(), 0);
    game::warehouses::Warehouse& main = final.GetWarehouse();
    const auto slots = main.GetAllResourceConfigsInSlots();
    ASSERT_EQ(slots.size(), 3U);
    ASSERT_EQ(slots[0]->GetKey(), "resources/barrel_aged");
    final.AddToWarehouse(*slots[0], main[*slots[0]].SlotData().Capacity());
    EXPECT_EQ(model.GetItem()->CurrentFreeSpace(), 16.0F);
    EXPECT_EQ(final.GetFullnessPercentage(), 75);  // 48 of 64
    for (const auto* resource : slots) {
        final.AddToWarehouse(*resource, main[*resource].SlotData().Capacity() - main[*resource].SlotData().Value());
    }
    EXPECT_EQ(model.GetItem()->CurrentFreeSpace(), 0.0F);
    EXPECT_EQ(final.GetFullnessPercentage(), 100);
    EXPECT_EQ(final.UnplacedCount(), 0U);
    WarehouseManager().SetLevel(2);
    EXPECT_EQ(final.Matrix().Matrix().X, 10);
    EXPECT_EQ(model.GetItem()->Capacity.Value(), 64);
    EXPECT_EQ(final.GetFullnessPercentage(), 100);
    Relaunch();
    EXPECT_EQ(Get<game::warehouses::final::ContainerFinalWarehouseModel>().GetItem()->Capacity.Value(), 64);
    EXPECT_EQ(Final().GetFullnessPercentage(), 100);
    EXPECT_EQ(Final().UnplacedCount(), 0U);
}

}  // namespace
