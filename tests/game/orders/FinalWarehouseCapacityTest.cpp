#include <gtest/gtest.h>

#include "game/orders/OrderFlow.h"

namespace {

using namespace orders_test;

struct FinalWarehouseCapacity : ::testing::Test, OrderFlow {};

// The weighted capacity is the grid's X x Y x Z and nothing else, even where the slots could hold far more weight
// (100 aged barrels of weight 4 and 100 bottles here): the free space and the fullness are counted against the grid.
TEST_F(FinalWarehouseCapacity, IsTheGridsPlacesWhateverTheSlotsHold) {
    game::warehouses::final::FinalWarehouseMatrixConfig grid;
    grid.X = 3;
    grid.Y = 2;
    grid.Z = 2;
    finalModel->Init(grid);
    EXPECT_EQ(finalModel->Capacity.Value(), 12);
    EXPECT_EQ(finalModel->CurrentFreeSpace(), 12.0F);
    Stock("resources/barrel_aged", 2);
    Stock("resources/bottles", 3);
    EXPECT_EQ(finalModel->CurrentFreeSpace(), 1.0F);  // 12 - 2 x 4 - 3
    Stock("resources/bottles", 5);
    EXPECT_EQ(finalModel->CurrentFreeSpace(), -4.0F) << "the slots take more than the grid counts";
    EXPECT_EQ(finalModel->Capacity.Value(), 12);
}

}  // namespace
