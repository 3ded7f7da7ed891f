#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/orders/DeliveredResources.h"
#include "game/orders/OrderWorld.h"
#include "game/production/ProductionModel.h"

namespace {

using game::orders::DeliveredResources;

/// The estate's own route lists over the productions of lines 1 and 2, built by storing their levels.
struct DeliveredResourcesTest : ::testing::Test, orders_test::OrderWorld {
    void Production(const std::string& key, const std::string& warehouse) {
        auto& config = *configs.emplace_back(std::make_unique<game::production::ProductionConfig>());
        config.SetKey(key);
        config.SetInternalWarehouse(
            state.assets.Load<game::warehouses::WarehouseConfigSO>("Configs/Productions/Warehouses/" + warehouse));
        state.productions.AddItem(key, std::make_shared<game::production::ProductionModel>(
                                           nullptr, nullptr, config, state.records.store, nullptr, state.prestige,
                                           state.parameters));
    }
    void Build(const std::string& key) {
        state.records.store.SetData<game::production::ProductionData>(
            key, std::make_shared<game::production::ProductionData>(1, 1, 1, true));
    }
    const core::resources::IResourceConfig& Resource(const std::string& id) { return state.resources.Resource(id); }

    std::vector<std::unique_ptr<game::production::ProductionConfig>> configs;
};

TEST_F(DeliveredResourcesTest, EachLineDeliversTheGoodOfItsFurthestStageBuilt) {
    for (const char* line : {"1", "2"}) {
        for (const char* stage : {"cellar", "bottling", "packing"}) {
            std::string warehouse = std::string(stage) + line + "Warehouse";
            warehouse[0] = static_cast<char>(warehouse[0] - 'a' + 'A');
            Production(std::string(stage) + "_production_" + line, warehouse);
        }
    }
    const DeliveredResources delivered({state.assets.Load<game::transport::TransportNodeSO>(
                                            "Configs/Transport/Routes/Line1ToFinal"),
                                        state.assets.Load<game::transport::TransportNodeSO>(
                                            "Configs/Transport/Routes/Line2ToFinal")},
                                       state.productions);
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
    EXPECT_TRUE(DeliveredResources({}, state.productions).IsDelivered(Resource("resources/bottles_pack")))
        << "with no lists known, every good counts as delivered";
    const DeliveredResources loading(
        {state.assets.Load<game::transport::TransportNodeSO>("Configs/Transport/Routes/Line3ToFinal")},
        state.productions);
    EXPECT_TRUE(loading.IsDelivered(aged)) << "line 3's productions are not registered yet: its cellar may send";
    EXPECT_TRUE(loading.IsDelivered(Resource("resources/bottles_pack")));
}

}  // namespace
