#include <gtest/gtest.h>

#include "app/PrestigeGame.h"
#include "game/managers/ManagersContainer.h"
#include "game/warehouses/WarehouseRegistries.h"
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
    EXPECT_EQ(Final().Matrix().Matrix().X, 6);
    WarehouseManager().SetLevel(2);
    EXPECT_EQ(Final().Matrix().Matrix().X, 8);
    Relaunch();
    EXPECT_EQ(WarehouseManager().Level(), 2);
    EXPECT_EQ(Final().Matrix().Matrix().X, 8);
}

// The slots hold more weight than the grid has places (sixty aged barrels of weight four beside a grid of 48): the
// fullness is measured against full slots, so that a warehouse filling up reads up to 100 % and never beyond.
TEST_F(FinalWarehouseGrid, FullSlotsReadAHundredPercentAndNoMore) {
    Launch();
    FinalWarehouseService& final = Final();
    game::warehouses::Warehouse& main = final.GetWarehouse();
    const auto slots = main.GetAllResourceConfigsInSlots();
    ASSERT_FALSE(slots.empty());
    const auto& first = *slots.front();
    final.AddToWarehouse(first, main[first].SlotData().Capacity());
    const int one = final.GetFullnessPercentage();
    EXPECT_GT(one, 0);
    EXPECT_LT(one, 100) << "the other slots are empty";
    for (const auto* resource : slots) {
        final.AddToWarehouse(*resource, main[*resource].SlotData().Capacity() - main[*resource].SlotData().Value());
    }
    EXPECT_EQ(final.GetFullnessPercentage(), 100);
}

}  // namespace
