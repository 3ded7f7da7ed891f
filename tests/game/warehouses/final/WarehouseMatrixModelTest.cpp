/*
 * Checks how a matrix of warehouse cells places, finds and gives up scene objects for boxes and
 * barrels. The fixture ties three resources to their weights, and Make turns a size into an
 * initialised model around one origin object. Each test then drives PlaceItem, TakeItem or Upgrade
 * and reads the result twice: from the cells of Matrix() and from the world position of the placed
 * unit. Init has to run before the first placement, and again after Wipe.
 */
#include <gtest/gtest.h>

#include "game/warehouses/final/WarehouseMatrixModel.h"
#include "support/SceneFixture.h"

namespace {

using core::resources::ResourceConfig;
using namespace game::warehouses::final;

/// A grid at an origin of the project scene, over two box resources and a barrel one.
struct Grid : testing_support::SceneFixture {
    // The first two pairs keep their default Item, which the tests later read back from the cells
    // as Box. Only the third is set to Barrel, with weight 3. The pairs refer to the fixture's own
    // configs by address, so a test must pass those same objects and not copies.
    Grid() {
        weights._weightPairs.resize(3);
        weights._weightPairs[0]._resource = engine::AssetRef<ResourceConfig>(&bottles);
        weights._weightPairs[1]._resource = engine::AssetRef<ResourceConfig>(&packs);
        weights._weightPairs[2]._resource = engine::AssetRef<ResourceConfig>(&barrel);
        weights._weightPairs[2].Item = ProductionItem::Barrel;
        weights._weightPairs[2].Weight = 3;
        origin.GetTransform().SetPosition({10, 0, -5});
    }

    // The model is built from the fixture's own weights and size, which outlive the returned
    // value. A second Make in one test would overwrite size, so each test makes a single grid.
    WarehouseMatrixModel Make(int x, int y, int z) {
        size.X = x;
        size.Y = y;
        size.Z = z;
        WarehouseMatrixModel model(&origin, weights, size);
        model.Init();
        return model;
    }
    engine::SceneObject* Unit() { return &Project().CreateObject("Unit"); }
    /// Where a cell stands: 1.1 per index from the origin, the first row and depth one step out.
    glm::vec3 Cell(int x, int y, int z) const {
        return origin.GetTransform().Position() + 1.1F * glm::vec3(x + 1, y, z + 1);
    }

    ResourceConfig bottles{"resources/bottles", "Bottles"};
    ResourceConfig packs{"resources/bottles_pack", "Packs"};
    ResourceConfig barrel{"resources/barrel_aged", "Aged barrel"};
    ResourcesWeightConfig weights;
    FinalWarehouseMatrixConfig size;
    engine::SceneObject& origin = Project().CreateObject("Origin");
};

// Compares with a tolerance because the positions come from float products of 1.1, which need not
// match to the last bit.
void ExpectAt(const engine::SceneObject* unit, glm::vec3 where) {
    const glm::vec3 at = unit->GetTransform().Position();
    EXPECT_NEAR(at.x, where.x, 1e-4);
    EXPECT_NEAR(at.y, where.y, 1e-4);
    EXPECT_NEAR(at.z, where.z, 1e-4);
}

TEST_F(Grid, BoxesStackUpAColumnEachLevelSunkByTheBoxTopThenStartTheNext) {
    WarehouseMatrixModel grid = Make(2, 3, 1);
    std::vector<engine::SceneObject*> units;
    for (int i = 0; i < 4; ++i) {
        units.push_back(Unit());
        ASSERT_TRUE(grid.PlaceItem(i % 2 ? packs : bottles, units.back()));
    }
    ExpectAt(units[0], Cell(0, 0, 0));
    // The level pitch is 1.1 and each level sinks by 0.7 more, so boxes end up 0.4 apart: level 1
    // stands at 1.1 - 0.7 = 0.4 and level 2 at 2.2 - 1.4 = 0.8.
    ExpectAt(units[1], Cell(0, 1, 0) - glm::vec3(0, 0.7F, 0));
    ExpectAt(units[2], Cell(0, 2, 0) - glm::vec3(0, 1.4F, 0));
    // The column is three high, so the fourth box opens the next index along x, back at floor
    // height without any sinking.
    ExpectAt(units[3], Cell(1, 0, 0));
    EXPECT_EQ(grid.Matrix().At(0, 1, 0).ResourceConfig, &packs);
}

TEST_F(Grid, ABarrelTakesOnlyAWhollyFreeColumnAndLeavesWhenTaken) {
    WarehouseMatrixModel grid = Make(3, 3, 1);
    // Column 0: a box of bottles under a box of packs; the bottles leave, the packs stay above a free bottom.
    ASSERT_TRUE(grid.PlaceItem(bottles, Unit()));
    ASSERT_TRUE(grid.PlaceItem(packs, Unit()));
    ASSERT_NE(grid.TakeItem(bottles), nullptr);
    EXPECT_EQ(grid.Matrix().At(0, 0, 0).Item, ProductionItem::Free);
    EXPECT_EQ(grid.Matrix().At(0, 1, 0).Item, ProductionItem::Box);

    engine::SceneObject* first = Unit();
    // Column 0 still has packs at level 1, and one occupied cell is enough to rule it out for a
    // barrel. Column 1 is the first that is free from bottom to top.
    ASSERT_TRUE(grid.PlaceItem(barrel, first));
    ExpectAt(first, Cell(1, 0, 0));
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(grid.Matrix().At(1, y, 0).Item, ProductionItem::Barrel);
        EXPECT_EQ(grid.Matrix().At(0, y, 0).Item, y == 1 ? ProductionItem::Box : ProductionItem::Free);
    }
    ASSERT_TRUE(grid.PlaceItem(barrel, Unit()));
    // Columns 1 and 2 now hold barrels and column 0 its packs, so no whole column is left. The
    // refusal is a false return, not an exception.
    EXPECT_FALSE(grid.PlaceItem(barrel, Unit()));

    // A box skips the barrels' columns and fills the freed bottom under the packs.
    engine::SceneObject* box = Unit();
    ASSERT_TRUE(grid.PlaceItem(bottles, box));
    ExpectAt(box, Cell(0, 0, 0));

    // The newest barrel goes first, its whole column with it.
    ItemPosition* taken = grid.TakeItem(barrel);
    ASSERT_NE(taken, nullptr);
    // The returned pointer addresses the bottom cell inside the grid's own matrix, not a copy of
    // it.
    EXPECT_EQ(taken, &grid.Matrix().At(2, 0, 0));
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(grid.Matrix().At(2, y, 0).Item, ProductionItem::Free);
    }
    EXPECT_EQ(grid.TakeItem(packs)->SceneObject.Get(), grid.Matrix().At(0, 1, 0).SceneObject.Get());
    EXPECT_EQ(grid.TakeItem(packs), nullptr);
}

TEST_F(Grid, GrowingKeepsEveryUnitWhereItStandsAndShrinkingHandsBackTheCutOffUnits) {
    WarehouseMatrixModel grid = Make(1, 2, 2);
    engine::SceneObject* barrelUnit = Unit();
    // This column is only two high, yet the barrel of weight 3 is accepted: it claims the column,
    // however many levels that has.
    ASSERT_TRUE(grid.PlaceItem(barrel, barrelUnit));
    ASSERT_TRUE(grid.PlaceItem(bottles, Unit()));
    ASSERT_TRUE(grid.PlaceItem(bottles, Unit()));
    // The barrel fills the column at depth 0 and the two boxes the one at depth 1, so all 1 * 2 *
    // 2 cells are in use.
    EXPECT_FALSE(grid.PlaceItem(bottles, Unit()));

    EXPECT_TRUE(grid.Upgrade(3, 2, 2).empty());
    EXPECT_EQ(grid.Matrix().X, 3);
    EXPECT_EQ(grid.Matrix().At(0, 0, 0).Item, ProductionItem::Barrel);
    EXPECT_EQ(grid.Matrix().At(0, 1, 1).Item, ProductionItem::Box);
    engine::SceneObject* next = Unit();
    ASSERT_TRUE(grid.PlaceItem(bottles, next));
    ExpectAt(next, Cell(1, 0, 0));

    const auto cutOff = grid.Upgrade(1, 2, 1);
    ASSERT_EQ(cutOff.size(), 3U);  // the box of row 1 and the two boxes of depth 1
    EXPECT_EQ(grid.Matrix().At(0, 0, 0).SceneObject.Get(), barrelUnit);

    grid.Wipe();
    grid.Init();
    EXPECT_EQ(grid.Matrix().At(0, 0, 0).Item, ProductionItem::Free);
    // A resource without a weight pair throws, unlike a full grid, which answers false.
    EXPECT_THROW(grid.PlaceItem(ResourceConfig("resources/grapes", "Grapes"), Unit()), std::out_of_range);
}

}  // namespace
