/*
 * Checks which goods count as delivered while the productions along the transport lines get built
 * one after another. The test asks the same DeliveredResources object again after each new
 * production record, so its answers have to follow the store and cannot be fixed when it is made.
 * A good counts as soon as one of the given lines ends at it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/orders/DeliveredResources.h"
#include "game/orders/OrderWorld.h"
#include "game/production/ProductionData.h"

namespace {

using game::orders::DeliveredResources;

/// The estate's own route lists and production configurations; a production is built by storing its level.
struct DeliveredResourcesTest : ::testing::Test, orders_test::OrderWorld {
    // Names are those of the route lists under the routes folder. No names at all give an object
    // without lines, the special case of the last check.
    DeliveredResources Over(std::initializer_list<const char*> lines) {
        DeliveredResources::NodeLists lists;
        for (const char* line : lines) {
            lists.push_back(
                state.assets.Load<game::transport::TransportNodeSO>(std::string("Configs/Transport/Routes/") + line));
        }
        return {lists, state.assets.LoadAll<game::production::ProductionConfig>("Configs/Productions"),
                state.records.store};
    }
    // The key has to be that of a production on the line, since the stored record is all that
    // marks it as built.
    void Build(const std::string& key) {
        state.records.store.SetData<game::production::ProductionData>(
            key, std::make_shared<game::production::ProductionData>(1, 1, 1, true));
    }
    const core::resources::IResourceConfig& Resource(const std::string& id) { return state.resources.Resource(id); }
};

TEST_F(DeliveredResourcesTest, EachLineDeliversTheGoodOfItsFurthestStageBuilt) {
    const DeliveredResources delivered = Over({"Line1ToFinal", "Line2ToFinal"});
    const auto& aged = Resource("resources/barrel_aged");
    const auto& bottles = Resource("resources/bottles");
    EXPECT_FALSE(delivered.IsDelivered(aged)) << "nothing built";
    Build("cellar_production_1");
    EXPECT_TRUE(delivered.IsDelivered(aged));
    EXPECT_FALSE(delivered.IsDelivered(bottles));
    Build("bottling_production_1");
    EXPECT_FALSE(delivered.IsDelivered(aged)) << "line 1's barrels now go on to its bottling shed";
    EXPECT_TRUE(delivered.IsDelivered(bottles));
    Build("cellar_production_2");
    EXPECT_TRUE(delivered.IsDelivered(aged)) << "line 2 still ends at its cellar";
    EXPECT_FALSE(delivered.IsDelivered(Resource("resources/bottles_pack")));
    EXPECT_FALSE(Over({"Line3ToFinal"}).IsDelivered(aged)) << "line 3 has nothing built";
    EXPECT_TRUE(Over({}).IsDelivered(Resource("resources/bottles_pack")))
        << "with no lists known, every good counts as delivered";
}

}  // namespace
