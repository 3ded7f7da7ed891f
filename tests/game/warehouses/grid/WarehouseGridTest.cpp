/*
 * Builds grids of slots from JSON fields and checks where the cells stand, how many there are and
 * what a rebuild leaves behind. The fixture prepares one cell template, and MakeGrid creates a
 * grid object with that template as prefab but does not build it. A test then calls Build itself
 * or runs a frame, which builds a grid that has not been built yet. Results are read through
 * Container(), whose order is the order in which the cells were filled.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneTemplate.h"
#include "game/warehouses/grid/WarehouseGrid.h"
#include "support/SceneFixture.h"

namespace {

using game::warehouses::grid::SlotContainerView;
using game::warehouses::grid::SlotView;
using game::warehouses::grid::WarehouseGrid;

/// A grid object in a bare scene, set up the way its scene file would set it.
class WarehouseGridTest : public testing_support::SceneFixture {
protected:
    // The engine types are registered first because reading the template looks them up, and
    // Prepare runs last, on the filled template. The nested Lid lets a test see that children are
    // copied along with their parent.
    WarehouseGridTest() {
        engine::RegisterEngineTypes(types);
        engine::json::Read(R"({"name": "Crate", "children": [{"name": "Lid"}]})", cell,
                           engine::json::ReadOptions{.strict = true, .types = &types, .assets = &assets});
        cell.Prepare(assets);
    }

    // Fields left out of the JSON keep the component's defaults. The prefab and the injection come
    // after the read, so the grid is fully set up before anyone builds it.
    WarehouseGrid& MakeGrid(const char* fields, glm::vec3 at = glm::vec3(0.0F)) {
        engine::SceneObject& object = Project().CreateObject("Grid");
        object.GetTransform().SetPosition(at);
        auto& grid = object.AddComponent<WarehouseGrid>();
        engine::json::Read(fields, grid, engine::json::ReadOptions{.strict = true, .types = &types});
        grid.SetPrefab(&cell);
        grid.Inject(container);
        return grid;
    }

    // Returns positions relative to each slot's parent, so the expected values do not depend on
    // where the grid object stands.
    static std::vector<glm::vec3> LocalPositions(WarehouseGrid& grid) {
        std::vector<glm::vec3> positions;
        for (SlotView* slot : grid.Container().Elements()) {
            positions.push_back(slot->Object().GetTransform().LocalPosition());
        }
        return positions;
    }

    engine::SceneTemplate cell;
};

TEST_F(WarehouseGridTest, TenCellsInTwoByTwoMakeThreeLayersTheLastFilledFromItsFirstRow) {
    WarehouseGrid& grid = MakeGrid(R"({"_sellSize": [1, 1, 1], "_num": 10, "_width": 2, "_lenght": 2})");
    grid.Build();
    // Ten cells at four per layer need 4 + 4 + 2, so the height rounds up to 3 and the last layer
    // is half full.
    EXPECT_EQ(grid.Height(), 3);
    EXPECT_EQ(grid.ElementsInLayer(), 4);
    ASSERT_EQ(grid.Container().Count(), 10U);
    const std::vector<glm::vec3> positions = LocalPositions(grid);
    // The first index picks the layer, the second the step along x and the third the step along z.
    // Cells 8 and 9 are therefore the two z places of the first x row.
    const auto& top = grid.TargetPositions()[2];
    EXPECT_EQ(positions[8], top[0][0]);
    EXPECT_EQ(positions[9], top[0][1]);
    // Two cells of size 1 centred on zero stand half a cell to either side, hence -0.5 and 0.5.
    EXPECT_EQ(positions[0], glm::vec3(-0.5F, 0.0F, -0.5F));
    EXPECT_EQ(positions[1], glm::vec3(-0.5F, 0.0F, 0.5F));  // z runs inside x
    EXPECT_EQ(positions[2], glm::vec3(0.5F, 0.0F, -0.5F));
    EXPECT_EQ(positions[4].y, 1.0F);
    // Each cell carries its own copy of the content.
    EXPECT_NE(grid.Container()[9].Object().GetTransform().Find("Crate/Lid"), nullptr);
}

TEST_F(WarehouseGridTest, ARowOfThreeIsCentredOnTheGridAndStandsOnThePadding) {
    WarehouseGrid& grid = MakeGrid(R"({"_sellSize": [2, 1, 2], "_downPadding": 0.3, "_num": 3, "_width": 3,
                                       "_lenght": 1})",
                                   glm::vec3(10, 0, 5));
    grid.Build();
    // Three cells of width 2 are centred at -2, 0 and 2, and the padding lifts them all by 0.3.
    EXPECT_EQ(LocalPositions(grid), (std::vector<glm::vec3>{{-2, 0.3F, 0}, {0, 0.3F, 0}, {2, 0.3F, 0}}));
    EXPECT_EQ(grid.Container().Object().GetTransform().LocalPosition(), glm::vec3(0.0F));
    // The grid object stands at x 10, so the first cell lands at 10 - 2 = 8 in the world.
    EXPECT_EQ(grid.Container()[0].Object().GetTransform().Position(), glm::vec3(8, 0.3F, 5));
}

TEST_F(WarehouseGridTest, ASlotOfHeightTwoHasItsFourPlacesAQuarterOfItsHeightApart) {
    engine::SceneObject& object = Project().CreateObject("Slot");
    object.GetTransform().SetPosition({1, 2, 3});
    auto& slot = object.AddComponent<SlotView>();
    slot.SetSize({1, 2, 1});
    // The places are world positions rising from the slot's own origin in steps of 2 / 4 = 0.5.
    // The highest, at 3.5, stays one step below the slot's top at 4.
    EXPECT_EQ(slot.Positions(), (std::vector<glm::vec3>{{1, 2, 3}, {1, 2.5F, 3}, {1, 3, 3}, {1, 3.5F, 3}}));
    EXPECT_EQ(slot.Size(), glm::vec3(1, 2, 1));
}

TEST_F(WarehouseGridTest, RebuildingReplacesEveryCellAndTheHolderIsFoundAgainNotDuplicated) {
    WarehouseGrid& grid = MakeGrid(R"({"_num": 4, "_width": 2, "_lenght": 2})");
    grid.Build();
    SlotContainerView& holder = grid.Container();
    // A cell made by hand below the holder is cleared too.
    engine::SceneObject& stray = Project().CreateObject("SlotView", &holder.Object().GetTransform());
    stray.AddComponent<SlotView>();
    grid.Build();
    Frame();
    // The holder's address must survive the rebuild. Four children then show that neither the old
    // cells nor the stray one remain, and the grid's single child shows that no second holder was
    // added.
    EXPECT_EQ(&grid.Container(), &holder);
    EXPECT_EQ(holder.Count(), 4U);
    EXPECT_EQ(holder.ChildCount(), 4);
    EXPECT_EQ(grid.Object().GetTransform().ChildCount(), 1);
}

TEST_F(WarehouseGridTest, AnUnbuiltGridBuildsOnceAtStartAndANonPositiveShapeIsRefused) {
    WarehouseGrid& grid = MakeGrid(R"({"_num": 5, "_width": 2, "_lenght": 2})");
    Frame();
    EXPECT_EQ(grid.Container().Count(), 5U);
    EXPECT_EQ(grid.Height(), 2);

    // The remaining grids are made after the only frame of this test, so nothing but the explicit
    // calls below works on them.
    WarehouseGrid& flat = MakeGrid(R"({"_num": 2, "_width": 0, "_lenght": 2})");
    EXPECT_THROW(flat.SetPositions(), std::invalid_argument);
    // Zero cells is a valid request, unlike a zero width: it builds an empty container of height
    // 0.
    WarehouseGrid& empty = MakeGrid(R"({"_num": 0, "_width": 1, "_lenght": 1})");
    empty.Build();
    EXPECT_EQ(empty.Container().Count(), 0U);
    EXPECT_EQ(empty.Height(), 0);
}

}  // namespace
