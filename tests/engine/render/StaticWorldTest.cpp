/*
 * Drives StaticWorld through successive Update calls and checks that its chunks, ground and bounds
 * follow from the current items alone, not from the edits that led there. A long-lived world is
 * compared with one built from scratch after every edit, while the bake and touch counts show how
 * much the update had to redo.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Shapes.h"
#include "engine/render/Model.h"
#include "engine/render/StaticMerge.h"
#include "engine/render/StaticWorld.h"

namespace engine::render {
namespace {

Model Tile(float height) {
    Model tile;
    tile.shapes = {testing_support::MakeShape("flat", {2, 0, 2}), testing_support::MakeShape("box", {1, height, 1})};
    return tile;
}

struct Fixture {
    Model tile = Tile(1);
    Model tower = Tile(3);
    // Members initialise in declaration order, so both models must stand above the meshes built
    // from them.
    Mesh tileMesh = BuildMesh(tile, {});
    Mesh towerMesh = BuildMesh(tower, {});
    // Models are told apart by address, so an item must point at this fixture's own tile to get
    // the tile's mesh; any other model gets the tower's. The explicit return type hands out a
    // reference, where a deduced one would copy the mesh.
    StaticWorld::MeshOf meshOf = [this](const Model& model) -> const Mesh& {
        return &model == &tile ? tileMesh : towerMesh;
    };
    RenderItem At(glm::vec3 position, bool isStatic = true, const Model* model = nullptr) {
        glm::mat4 world(1.0F);
        world[3] = glm::vec4(position, 1);
        return {model != nullptr ? model : &tile, world, isStatic, {}};
    }
};

bool Same(const std::vector<MeshVertex>& a, const std::vector<MeshVertex>& b) {
    // Compares bits, so even 0 and -0 count as different. Empty vectors skip memcmp, since their
    // data() may be null.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(MeshVertex)) == 0);
}

bool Same(const Bounds& a, const Bounds& b) { return a.min == b.min && a.max == b.max; }

TEST(StaticWorld, BakesStaticItemsIntoCellsAndKeepsTheGroundInOrder) {
    Fixture f;
    StaticWorld world(24);
    world.Update({f.At({1, 0, 1}), f.At({3, 0, 2}), f.At({50, 0, 1}), f.At({0, 0, 0}, false)}, f.meshOf);
    const auto& chunks = world.Chunks();
    ASSERT_EQ(chunks.size(), 2U);
    EXPECT_EQ(chunks[0].vertices.size(), 2 * f.tileMesh.solid.size());
    EXPECT_EQ(chunks[1].vertices.size(), f.tileMesh.solid.size());
    EXPECT_FLOAT_EQ(chunks[1].bounds.min.x, 49.5F);
    ASSERT_EQ(world.Ground().size(), 3 * f.tileMesh.ground.size());
    EXPECT_FLOAT_EQ(world.Ground().front().position.x, f.tileMesh.ground.front().position.x + 1);
    EXPECT_FLOAT_EQ(world.Ground().back().position.x, f.tileMesh.ground.back().position.x + 50);
    EXPECT_EQ(world.Baked(), 3);
}

// Each step changes the set as a game does; after each, the kept world must be what a fresh one makes of the same
// items, and only the items that are new may be baked.
TEST(StaticWorld, AChangedSetComesOutAsAFreshMergeOfIt) {
    Fixture f;
    std::vector<RenderItem> items{f.At({1, 0, 1}), f.At({30, 0, 2}), f.At({50, 0, 1}), f.At({5, 0, 5}, false),
                                  f.At({2, 0, 20})};
    // Filled by the step that clears the set and read by the one after it, so those two must keep
    // their order.
    std::vector<RenderItem> stood;
    struct Step {
        const char* what;
        std::function<void()> change;
        // Expected of this step's Update alone, not a running total.
        int baked;
        std::size_t touched;
    };
    // Steps build on each other, and their indices refer to the list as earlier ones left it: the
    // swap puts the mover at items[0], which a later step then moves. A replaced building counts
    // as two touches though it stays in one cell; one put up or taken away counts as one.
    const std::vector<Step> steps{
        {"a building replaced by its next level", [&] { items[1].model = &f.tower; }, 1, 2},
        {"a building moved into another cell", [&] { items[0].world[3].x = 70; }, 1, 2},
        {"a building taken away", [&] { items.erase(items.begin() + 2); }, 0, 1},
        {"a building put up between others",
         [&] {
             items.insert(items.begin() + 1, f.At({-20, 0, 3}));
         },
         1, 1},
        {"the same building twice", [&] { items.push_back(items.front()); }, 0, 0},
        {"the order of the items changed", [&] { std::swap(items[0], items[3]); }, 0, 0},
        {"a part posed",
         [&] {
             // Model and place stay the same; the pose alone calls for a new bake.
             items[2].partPoses = {glm::mat4(1.0F), glm::mat4(2.0F)};
         },
         1, 2},
        {"a mover moved", [&] { items[0].world[3].z = 9; }, 0, 0},
        {"everything taken down", [&] { stood = std::exchange(items, {}); }, 0, 4},
        {"and put up again as it stood", [&] { items = stood; }, 0, 4},
    };
    StaticWorld kept(24);
    kept.Update(items, f.meshOf);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const StaticWorld before = kept;
        step.change();
        kept.Update(items, f.meshOf);
        StaticWorld fresh(24);
        fresh.Update(items, f.meshOf);
        // Stops on a mismatch, as the loop below indexes both lists.
        ASSERT_EQ(kept.Chunks().size(), fresh.Chunks().size());
        for (std::size_t i = 0; i < fresh.Chunks().size(); ++i) {
            EXPECT_EQ(kept.Chunks()[i].cell, fresh.Chunks()[i].cell);
            EXPECT_TRUE(Same(kept.Chunks()[i].bounds, fresh.Chunks()[i].bounds));
            EXPECT_TRUE(Same(kept.Chunks()[i].vertices, fresh.Chunks()[i].vertices)) << "chunk " << i;
        }
        EXPECT_TRUE(Same(kept.Ground(), fresh.Ground()));
        EXPECT_TRUE(Same(kept.GroundBounds(), fresh.GroundBounds()));
        EXPECT_TRUE(Same(kept.SolidBounds(), fresh.SolidBounds()));
        EXPECT_EQ(kept.Baked(), step.baked);
        EXPECT_EQ(kept.Touched().size(), step.touched);
        // A one-way check: the flag may be raised over unchanged ground, but ground that differs
        // must raise it.
        EXPECT_TRUE(kept.GroundChanged() || Same(kept.Ground(), before.Ground()));
    }
}

TEST(StaticWorld, SignatureFollowsOnlyTheStaticSet) {
    Fixture f;
    std::vector<RenderItem> items{f.At({1, 0, 1}), f.At({0, 0, 0}, false)};
    const std::uint64_t before = StaticSignature(items);
    items[1].world[3].x = 9;
    EXPECT_EQ(StaticSignature(items), before);
    items[0].world[3].x = 2;
    EXPECT_NE(StaticSignature(items), before);
    items.pop_back();
    items.pop_back();
    EXPECT_NE(StaticSignature(items), before);
}

}  // namespace
}  // namespace engine::render
