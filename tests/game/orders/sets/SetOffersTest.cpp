/*
 * Checks what the set machines offer and what the offer card promises for it. One test draws from
 * the generator many times and compares the distinct amounts; the other fills an order by hand and
 * reads its two rewards at several amounts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/orders/OrderFlow.h"
#include "game/orders/sets/SetGenerator.h"
#include "game/orders/sets/SetPanelValues.h"

namespace sets_test {
namespace {

using namespace game::orders::sets;

/// The set machines' offers over the live pricing and final warehouse summary.
struct SetOffers : ::testing::Test, orders_test::OrderFlow {
    GeneratorOrders Generator() {
        return GeneratorOrders(Get<game::orders::WarehouseParamsCalculator>(), productions, state.parameters, random);
    }
};

TEST_F(SetOffers, WithNothingStockedABuiltProductionsGoodsAreOrderedInOneToThreeTimesTheSizeFactor) {
    Start();
    BuildCellar(1);
    // With the factor at 2, draws of one to three sizes give 1 * 2, 2 * 2 and 3 * 2.
    state.parameters.GetParameter<game::parameters::OrderCapacityMultiplier>().SetValue(2.0);
    GeneratorOrders generator = Generator();
    std::set<double> amounts;
    for (int i = 0; i < 40; ++i) {
        auto order = generator.GenerateOrder();
        EXPECT_EQ(order->RequiredResource.Id, "resources/barrel_aged") << "the bottles' production is not built";
        amounts.insert(order->RequiredResource.Value);
    }
    // Set equality asks for two things: no other amount appears, and all three turn up within the
    // 40 draws.
    EXPECT_EQ(amounts, (std::set<double>{2, 4, 6}));
}

TEST_F(SetOffers, TheCardPromisesPricedCoinsAndManagerCoinsThatGrowSlowerThanTheAmount) {
    Start();
    OrderLayoutServiceBase values(state.resources, Get<game::orders::CostResourceCalculator>());
    OrderData order;
    order.RequiredResource = core::storage::Resource("resources/barrel_aged");
    order.OrderPriceCoefficient = 1.2F;
    for (double amount : {1.0, 10.0, 100.0}) {
        order.RequiredResource.Value = amount;
        // The coefficient is a float, so the expected value widens 1.2F; a double 1.2 would differ
        // by more than this comparison allows.
        EXPECT_DOUBLE_EQ(values.GetIncomeSoft(order), amount * (50 * static_cast<double>(1.2F))) << amount;
        // Ten times the amount gives about 1.94 times the coins: 5, then 9.70, then 18.84.
        EXPECT_NEAR(OrderLayoutServiceBase::GetSpectacleCoin(order), 5 * std::pow(amount, 0.288), 1e-4) << amount;
    }
}

}  // namespace
}  // namespace sets_test
