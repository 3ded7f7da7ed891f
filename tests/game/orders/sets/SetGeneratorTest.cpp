/*
 * Checks the limits of randomly generated offers against a warehouse summary that the test fills
 * in by hand. The generator reads held amounts, productions and parameters, and draws from a
 * generator with a fixed seed, so a failing run can be repeated. One test samples many offers from
 * stock, the other leaves nothing to order and expects an exception.
 */
#include <gtest/gtest.h>

#include "game/conditions/GameState.h"
#include "game/orders/ResourcePricing.h"
#include "game/orders/sets/SetGenerator.h"
#include "game/production/ProductionModelsContainer.h"

namespace sets_test {
namespace {

using namespace game::orders::sets;

/// A final warehouse summary set by hand.
struct HeldGoods : game::orders::IWarehouseParamsCalculator {
    // Separate from the held amounts: a resource can have a slot here while too little of it is in
    // stock.
    std::vector<const core::resources::IResourceConfig*> slots;
    core::values::ActionValue<double> count{0};
    core::values::ActionValue<Amounts> amounts;
    core::values::ActionValue<Amounts> capacities;
    core::values::ActionValue<double> cost{0};
    core::values::ActionValue<float> percent{0};
    const std::vector<const core::resources::IResourceConfig*>& ListSlotResources() const override { return slots; }
    core::values::ActionValue<double>& AllCountResource() override { return count; }
    core::values::ActionValue<Amounts>& AllResourcesInWarehouse() override { return amounts; }
    core::values::ActionValue<Amounts>& AllCapacityInWarehouse() override { return capacities; }
    core::values::ActionValue<double>& EstimatedCost() override { return cost; }
    core::values::ActionValue<float>& PercentCapacity() override { return percent; }
    // Builds the whole list first and sets it once, so listeners see one change. Each call
    // replaces the earlier stock, and the count, cost and capacity values stay as they were.
    void Hold(std::vector<std::pair<const char*, double>> held) {
        Amounts list;
        for (auto [id, value] : held) {
            core::storage::Resource r(id);
            r.Value = value;
            list.push_back(r);
        }
        amounts.SetValue(list);
    }
};

struct SetGenerator : ::testing::Test {
    engine::MemoryPreferences preferences;
    game_test::GameState state{preferences};
    HeldGoods goods;
    game::production::ProductionModelsContainer productions;
    engine::Random random{11};
    // Holds on to the members above, so it is declared after them and built last.
    GeneratorOrders generator{goods, productions, state.parameters, random};
};

TEST_F(SetGenerator, OffersComeFromStockOfTwoOrMoreSizedByItAndThePriceFactorStaysInRange) {
    goods.Hold({{"resources/barrel", 10}, {"resources/bottles", 1}});
    // Doubles the order size. With 10 barrels the smallest order is 10 x 0.4 x 2 = 8 and the
    // largest 10 x 2 = 20, so an order may ask for more than is in stock.
    state.parameters.GetParameter<game::parameters::OrderCapacityMultiplier>().SetValue(2.0);
    // One draw could land inside the limits by chance; fifty give a value outside them many
    // chances to show.
    for (int i = 0; i < 50; ++i) {
        auto order = generator.GenerateOrder();
        EXPECT_EQ(order->RequiredResource.Id, "resources/barrel") << "one bottle is too few to order";
        EXPECT_GE(order->RequiredResource.Value, 8);  // 10 x 0.4 x 2
        EXPECT_LE(order->RequiredResource.Value, 20);
        EXPECT_EQ(order->UploadedResource.Id, "resources/barrel");
        EXPECT_EQ(order->UploadedResource.Value, 0);
        EXPECT_GE(order->OrderPriceCoefficient, 0.8f);
        EXPECT_LE(order->OrderPriceCoefficient, 1.4f);
    }
}

TEST_F(SetGenerator, WithNothingStockedAndNothingBuiltThereIsNothingToOrder) {
    goods.Hold({{"resources/barrel", 1}});
    // The barrel has a slot, but one unit is below the least stock of two and no production is
    // built, so neither source yields an offer.
    goods.slots = {&state.resources.Resource("resources/barrel")};
    EXPECT_THROW(generator.GenerateOrder(), std::runtime_error);
}

}  // namespace
}  // namespace sets_test
