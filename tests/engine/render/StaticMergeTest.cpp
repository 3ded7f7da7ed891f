/*
 * Checks how MergeStatic bakes placed copies of one small tile into per-cell chunks plus a single
 * ground list, and which edits StaticSignature reacts to. Both tests build their items through
 * Fixture, whose unplaced mesh is the yardstick for vertex counts and offsets.
 */
#include <gtest/gtest.h>

#include "engine/render/Model.h"
#include "engine/render/StaticMerge.h"

namespace engine::render {
namespace {

struct Fixture {
    Model tile;
    Mesh tileMesh;
    Fixture() {
        Shape ground;
        ground.kind = "flat";
        ground.size = {2, 0, 2};
        Shape box;
        box.kind = "box";
        tile.shapes = {ground, box};
        tileMesh = BuildMesh(tile, {});
    }
    // The item points at this fixture's tile, so the fixture must outlive it.
    RenderItem At(glm::vec3 position, bool isStatic = true) {
        glm::mat4 world(1.0F);
        world[3] = glm::vec4(position, 1);
        return {&tile, world, isStatic, {}};
    }
};

TEST(StaticMerge, BakesStaticItemsIntoCellsAndKeepsTheGroundInOrder) {
    Fixture f;
    // With cells 24 wide, x = 1 and x = 3 fall in 0 to 24 and x = 50 in 48 to 72, hence two
    // chunks; the last item is not static and adds nothing.
    const std::vector<RenderItem> items{f.At({1, 0, 1}), f.At({3, 0, 2}), f.At({50, 0, 1}), f.At({0, 0, 0}, false)};
    const MergedStatic merged = MergeStatic(
        items, [&](const Model&) -> const Mesh& { return f.tileMesh; }, 24);
    ASSERT_EQ(merged.chunks.size(), 2U);
    EXPECT_EQ(merged.chunks[0].vertices.size(), 2 * f.tileMesh.solid.size());
    EXPECT_EQ(merged.chunks[1].vertices.size(), f.tileMesh.solid.size());
    EXPECT_FLOAT_EQ(merged.chunks[1].bounds.min.x, 49.5F);
    ASSERT_EQ(merged.ground.size(), 3 * f.tileMesh.ground.size());
    EXPECT_FLOAT_EQ(merged.ground.front().position.x, f.tileMesh.ground.front().position.x + 1);
    EXPECT_FLOAT_EQ(merged.ground.back().position.x, f.tileMesh.ground.back().position.x + 50);
}

TEST(StaticMerge, SignatureFollowsOnlyTheStaticSet) {
    Fixture f;
    std::vector<RenderItem> items{f.At({1, 0, 1}), f.At({0, 0, 0}, false)};
    const std::uint64_t before = StaticSignature(items);
    items[1].world[3].x = 9;
    EXPECT_EQ(StaticSignature(items), before);
    items[0].world[3].x = 2;
    EXPECT_NE(StaticSignature(items), before);
    // Drops the static item as well: an empty set must not sign like a set of one.
    items.pop_back();
    items.pop_back();
    EXPECT_NE(StaticSignature(items), before);
}

}  // namespace
}  // namespace engine::render
